// Replacing a file so that a reader always finds either the old or the new content.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

// The steps of a replacement, in order.
enum class FileWriteStep { kCreateTemporary, kWrite, kSyncFile, kClose, kRename, kSyncFolder };

// Writes the pieces, one after the other, to a temporary file in the folder of path, syncs it,
// renames it over path and syncs the folder as far as it can. True once the rename is done; on
// any failure before it, path keeps its old content and error (when given) is the failed
// call's.
[[nodiscard]] bool WriteFileAtomically(const std::string& path,
                                       std::initializer_list<std::string_view> pieces,
                                       std::error_code* error = nullptr);

// Tests make the given step fail (or none), with EIO, to simulate a crash or a failing disk.
void SetFileWriteFailureForTesting(std::optional<FileWriteStep> step);
