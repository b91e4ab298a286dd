// Separators of media paths.
#include "MediaPaths.h"

#include <algorithm>

// Works on the path text alone, without looking at the disk; the name search accepts both
// separators, so unconverted paths work too.
BvString NativeMediaPath(BvString path) {
  std::replace(path.begin(), path.end(), L'\\', L'/');
  return path;
}

BvString MediaFileName(const BvString& path) {
  const std::size_t separator = path.find_last_of(L"/\\");
  return separator == BvString::npos ? path : path.substr(separator + 1);
}
