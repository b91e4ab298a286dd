// Wide paths to the system's UTF-8 file names, through the host's conversion.
#include <host/NativePath.h>

#include <bvad/BvUtf8.h>

#include <system_error>

std::filesystem::path NativePath(const BvString& path) {
  return std::filesystem::path(bvToUtf8(path));
}

bool NativePathExists(const BvString& path) {
  std::error_code ignored;
  return !path.empty() && std::filesystem::exists(NativePath(path), ignored);
}
