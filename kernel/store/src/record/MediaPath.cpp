// Local paths of media files, kept inside the note folder.
#include "record/MediaPath.h"

#include "datafile/DataFileNames.h"

#include <store/datafile/PathParts.h>

namespace store_detail {
namespace {

constexpr wchar_t kVoiceExtension[] = L".wav";

// A plain file name: not empty, no separator of either kind, no NUL, and not "." or "..",
// which name the folder itself and its parent. A name like "site..v2.jpg" is a plain name.
bool staysInFolder(const BvString& storedPath) {
  return !storedPath.empty() && storedPath.find(kPathSeparator) == BvString::npos &&
         storedPath.find(L'\\') == BvString::npos && storedPath.find(L'\0') == BvString::npos &&
         storedPath != L"." && storedPath != L"..";
}

// The local file of a medium kept as fileName, unless that name is one of the store's own.
BvString mediaFileIn(const BvString& noteFolder, const BvString& fileName) {
  return IsStoreFileName(fileName) ? BvString() : JoinPath(noteFolder, fileName);
}

}  // namespace

BvString LocalMediaPath(const BvString& noteFolder, const BvString& storedPath) {
  if (!staysInFolder(storedPath))
    return {};
  return mediaFileIn(noteFolder, storedPath);
}

BvString LocalVoicePath(const BvString& noteFolder, const BvString& storedPath) {
  if (!staysInFolder(storedPath))
    return {};
  const std::size_t point = storedPath.rfind(L'.');
  if (point == BvString::npos)
    return mediaFileIn(noteFolder, storedPath);
  return mediaFileIn(noteFolder, storedPath.substr(0, point) + kVoiceExtension);
}

}  // namespace store_detail
