// What a media note written as a new element takes from the data file it came from.
#include "save/NewMediaElements.h"

#include <store/datafile/PathParts.h>
#include <store/record/NoteJsonMembers.h>
#include <store/record/TextEncoding.h>

#include <host/NativePath.h>

#include "record/RecordKinds.h"
#include "save/RecordIdIndex.h"

#include <filesystem>

namespace store_detail {
namespace {

// Copies each local file that exists into folder, keeping its name; a file of that name that is
// already there is not overwritten.
void copyInto(const BvArray<BvString>& localPaths, const BvString& folder) {
  for (int i = 0; i < localPaths.length(); ++i) {
    const BvString& source = localPaths[i];
    // An empty entry names no file. Passed on, it would be joined to the folder as an empty file
    // name.
    if (source.empty())
      continue;
    const std::filesystem::path from = NativePath(source);
    const std::filesystem::path to = NativePath(JoinPath(folder, FileNameOfPath(source)));
    // The overloads that take an error code don't throw, so a missing or unreadable source is
    // skipped and the loop goes on to the next file.
    std::error_code error;
    if (from == to || !std::filesystem::is_regular_file(from, error) ||
        std::filesystem::exists(to, error))
      continue;
    std::filesystem::copy_file(from, to, error);
  }
}

// localPaths and coverLocalPaths are left out: the record keeps its own, while the names and keys,
// which it lacks, come from the source. The lists are taken together because InnerMediaContent
// reads them by one shared index.
void takeStoredFiles(NoteMediaFiles& files, const NoteMediaFiles& source) {
  files.paths = source.paths;
  files.fileKeys = source.fileKeys;
  files.comments = source.comments;
  files.seconds = source.seconds;
  files.coverPaths = source.coverPaths;
  files.coverKeys = source.coverKeys;
}

// Returns a reference, possibly to fallback itself, so the caller must pass a named object that
// outlives the use of the result.
template <typename T>
const T& at(const BvArray<T>& list, int i, const T& fallback) {
  return i < list.length() ? list[i] : fallback;
}

}  // namespace

std::vector<BvString> CompleteNewMediaRecords(std::span<NoteRecord> newRecords,
                                              const std::vector<NoteRecord>& sourceMedia,
                                              const BvString& targetFolder) {
  std::vector<BvString> withoutSource;
  RecordIdIndex sources(sourceMedia);
  for (NoteRecord& record : newRecords) {
    if (!IsMediaNoteType(record.noteType))
      continue;
    // The take uses up the source even when the type check below rejects it. With two sources of
    // one ID, the second record of that ID gets the second source.
    const std::optional<std::size_t> source = sources.takeFirst(record.localId);
    if (!source || sourceMedia[*source].noteType != record.noteType) {
      withoutSource.push_back(record.localId);
      continue;
    }
    const NoteMediaFiles& sourceFiles = sourceMedia[*source].media();
    takeStoredFiles(record.media(), sourceFiles);
    copyInto(sourceFiles.localPaths, targetFolder);
    copyInto(sourceFiles.coverLocalPaths, targetFolder);
  }
  return withoutSource;
}

Json::Value InnerMediaContent(const NoteRecord& record) {
  const NoteMediaFiles& media = record.media();
  const RecordKind* kind = FindRecordKind(record.noteType);
  // Beyond this check at least one key exists, so index 0 is valid for a kind with a single file.
  if (kind == nullptr || !IsMediaNoteType(record.noteType) || media.fileKeys.isEmpty())
    return Json::Value();
  const BvString none;
  const double noSeconds = 0.0;
  // The keys set the number of entries and the other lists may be shorter: with 3 keys and 2
  // paths, the third entry gets an empty path.
  const int count = kind->oneFile ? 1 : media.fileKeys.length();
  Json::Value files(Json::arrayValue);
  for (int i = 0; i < count; ++i) {
    Json::Value file(Json::objectValue);
    file[NoteJson::kPath] = ToUtf8(at(media.paths, i, none));
    file[NoteJson::kFileKey] = ToUtf8(media.fileKeys[i]);
    if (kind->fileMembers & kCommentMember)
      file[NoteJson::kComment] = ToUtf8(at(media.comments, i, none));
    if (kind->fileMembers & kCoverMembers) {
      file[NoteJson::kCoverPath] = ToUtf8(at(media.coverPaths, i, none));
      file[NoteJson::kCoverKey] = ToUtf8(at(media.coverKeys, i, none));
    }
    if (kind->fileMembers & kSecondMember)
      file[NoteJson::kSecond] = at(media.seconds, i, noSeconds);
    files.append(file);
  }
  return files;
}

}  // namespace store_detail
