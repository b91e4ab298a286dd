// Replacing a file so that a reader always finds either the old or the new content.
#pragma once

#include <optional>
#include <string>

// The steps of a replacement, in order.
enum class FileWriteStep { kCreateTemporary, kWrite, kSyncFile, kClose, kRename, kSyncFolder };

// Writes bytes to a temporary file in the folder of path, syncs it, renames it over path and
// syncs the folder as far as it can. True once the rename is done; on any failure before it,
// path keeps its old content.
[[nodiscard]] bool WriteFileAtomically(const std::string& path, const std::string& bytes);

// Tests make the given step fail (or none) to simulate a crash or a full disk.
void SetFileWriteFailureForTesting(std::optional<FileWriteStep> step);
