// Keeping a data file that cannot be read aside before a save replaces it.
#pragma once

#include <bvad/BvString.h>

#include <system_error>

namespace store_detail {

// Gives a data file that cannot be read a new name beside it that says so and carries the time,
// without copying its bytes: a link keeps its target, which may be any file. The data file
// itself stays where it is when the file system allows (a second name), and is moved otherwise.
// The path it was kept under; empty, with error saying why, when it could not be kept (a folder
// stands there, for one).
[[nodiscard]] BvString KeepUnreadableFile(const BvString& path, std::error_code& error);

// Whether the file at path begins as an encoded data file does: with a header of random bytes.
// A file whose first bytes are all text characters (JSON or any other text put there) is no
// encoded data file, however it decodes.
[[nodiscard]] bool HasEncodedHeader(const BvString& path);

}  // namespace store_detail
