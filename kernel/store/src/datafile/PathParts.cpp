// Cutting and joining file paths at the native separator.
#include <store/datafile/PathParts.h>

// Splits a path after its last separator, which stays with the folder, so folder plus file name
// gives the path back.
BvString FolderOfPath(const BvString& path) {
  const std::size_t separator = path.rfind(kPathSeparator);
  if (separator == BvString::npos)
    return {};
  return path.substr(0, separator + 1);
}

BvString FileNameOfPath(const BvString& path) {
  const std::size_t separator = path.rfind(kPathSeparator);
  if (separator == BvString::npos)
    return path;
  return path.substr(separator + 1);
}

BvString JoinPath(const BvString& folder, const BvString& name) {
  // A separator after an empty folder would make a relative name absolute.
  if (folder.empty() || folder.back() == kPathSeparator)
    return folder + name;
  return folder + kPathSeparator + name;
}
