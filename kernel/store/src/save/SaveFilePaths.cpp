// Which data file a save reads and which it writes.
#include <store/datafile/DataFile.h>
#include <store/datafile/PathParts.h>

#include <host/NativePath.h>

#include "TextCompare.h"
#include "datafile/DataFileNames.h"
#include "save/SaveSteps.h"

namespace store_detail {
namespace {

// A "note.b" that does not exist yet is read from the legacy "note.a" beside it, when there is
// one, so that the first save of a named drawing keeps what the legacy file holds.
BvString readPathFor(const BvString& encodedPath) {
  if (!EqualIgnoringCase(FileNameOfPath(encodedPath), kEncodedDataFileName) ||
      NativePathExists(encodedPath))
    return encodedPath;
  const BvString legacyPath = FolderOfPath(encodedPath) + kLegacyDataFileName;
  return NativePathExists(legacyPath) ? legacyPath : encodedPath;
}

}  // namespace

SaveFilePaths SaveFilePathsFor(const BvString& drawingPath) {
  if (drawingPath.empty())
    return SaveFilePathsForDataFile({});
  return SaveFilePathsForDataFile(DataFilePathFor(drawingPath));
}

SaveFilePaths SaveFilePathsForDataFile(const BvString& dataFilePath) {
  if (dataFilePath.empty())
    return {GetDataFilePath(true), GetDataFilePath(false)};
  return {readPathFor(dataFilePath), dataFilePath};
}

}  // namespace store_detail
