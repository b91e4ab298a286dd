// The temporary files through which the host and its modules replace a file: named after the
// file ("NAME.tmpPID-N" beside it, or "NAME.part-XXXXXX" for a download) and locked (flock) by
// their writer while it lives, so that files left by a writer that died can be told from those
// of a live one and removed.
#pragma once

#include <string>
#include <string_view>

// Creates a new temporary file beside path, open for writing and locked; answers its
// descriptor (the lock goes with it), or -1 with errno set.
[[nodiscard]] int bvCreateLockedTemporary(const std::string& path, std::string& temporaryPath);

// Removes the temporary files of path's naming pattern in its folder whose lock can be taken
// (no live writer holds it) and that were not changed for a while (so that a file whose writer
// has not locked it yet is left alone). Nothing else is touched; failures are ignored.
void bvRemoveStaleTemporaries(const std::string& path);

// Creates "<path>.part-XXXXXX" beside path (XXXXXX six letters or digits), open for writing,
// readable by its owner only, and locked; answers its descriptor, or -1 with errno set.
[[nodiscard]] int bvCreateLockedPartFile(const std::string& path, std::string& partPath);

// Removes the part files of any name in folder whose lock can be taken and that were not
// changed for a while, as bvRemoveStaleTemporaries does for one file's temporaries.
void bvRemoveStalePartFiles(const std::string& folder);

// Whether entry names a temporary or part file of the file fileName, by its pattern alone.
[[nodiscard]] bool bvIsTemporaryNameOf(std::string_view entry, std::string_view fileName);
