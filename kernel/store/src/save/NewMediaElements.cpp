// What a media note written as a new element takes from the data file it came from.
#include "save/NewMediaElements.h"

#include <store/NoteStore.h>
#include <store/datafile/PathParts.h>
#include <store/record/NoteJsonMembers.h>

#include "Texts.h"
#include "save/RecordIdIndex.h"

#include <bvad/BvEdPrintf.h>

#include <filesystem>

namespace store_detail {
namespace {

// Copies each local file that exists into folder, keeping its name; a file of that name that is
// already there is not overwritten.
void copyInto(const BvArray<BvString>& localPaths, const BvString& folder) {
  for (int i = 0; i < localPaths.length(); ++i) {
    const BvString& source = localPaths[i];
    if (source.empty())
      continue;
    const std::filesystem::path from(NoteStore::ToUtf8(source));
    const std::filesystem::path to(NoteStore::ToUtf8(JoinPath(folder, FileNameOfPath(source))));
    std::error_code error;
    if (from == to || !std::filesystem::is_regular_file(from, error) ||
        std::filesystem::exists(to, error))
      continue;
    std::filesystem::copy_file(from, to, error);
  }
}

void takeStoredFiles(NoteRecord& record, const NoteRecord& source) {
  record.paths = source.paths;
  record.fileKeys = source.fileKeys;
  record.comments = source.comments;
  record.seconds = source.seconds;
  record.coverPaths = source.coverPaths;
  record.coverKeys = source.coverKeys;
}

template <typename T>
const T& at(const BvArray<T>& list, int i, const T& fallback) {
  return i < list.length() ? list[i] : fallback;
}

}  // namespace

void CompleteNewMediaRecords(std::span<NoteRecord> newRecords,
                             const std::vector<NoteRecord>& sourceMedia,
                             const BvString& targetFolder) {
  RecordIdIndex sources(sourceMedia);
  for (NoteRecord& record : newRecords) {
    if (!IsMediaNoteType(record.noteType))
      continue;
    const std::optional<std::size_t> source = sources.takeFirst(record.localId);
    if (!source || sourceMedia[*source].noteType != record.noteType) {
      bvutPrintf(store_texts::kMediaFilesUnknown, record.localId.c_str());
      continue;
    }
    takeStoredFiles(record, sourceMedia[*source]);
    copyInto(sourceMedia[*source].localPaths, targetFolder);
    copyInto(sourceMedia[*source].coverLocalPaths, targetFolder);
  }
}

Json::Value InnerMediaContent(const NoteRecord& record) {
  if (!IsMediaNoteType(record.noteType) || record.fileKeys.isEmpty())
    return Json::Value();
  const BvString none;
  const double noSeconds = 0.0;
  Json::Value files(Json::arrayValue);
  for (int i = 0; i < record.fileKeys.length(); ++i) {
    Json::Value file(Json::objectValue);
    file[NoteJson::kPath] = NoteStore::ToUtf8(at(record.paths, i, none));
    file[NoteJson::kFileKey] = NoteStore::ToUtf8(record.fileKeys[i]);
    if (record.noteType == NoteTypeVoice) {
      file[NoteJson::kSecond] = at(record.seconds, i, noSeconds);
      files.append(file);
      break;  // a voice note has one file
    }
    file[NoteJson::kComment] = NoteStore::ToUtf8(at(record.comments, i, none));
    if (record.noteType == NoteTypeVideo) {
      file[NoteJson::kCoverPath] = NoteStore::ToUtf8(at(record.coverPaths, i, none));
      file[NoteJson::kCoverKey] = NoteStore::ToUtf8(at(record.coverKeys, i, none));
      file[NoteJson::kSecond] = at(record.seconds, i, noSeconds);
    }
    files.append(file);
  }
  return files;
}

}  // namespace store_detail
