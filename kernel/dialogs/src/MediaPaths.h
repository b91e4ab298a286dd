// Paths of the media viewers: note paths may be written with backslashes; the host's separator
// is the forward slash.
#pragma once

#include <bvad/BvString.h>

// The path with every backslash turned into a forward slash.
[[nodiscard]] BvString NativeMediaPath(BvString path);
// What follows the last separator; the whole path when it has none.
[[nodiscard]] BvString MediaFileName(const BvString& path);
