// Writing records into a data file, element by element into the document that is on disk.
#include <store/save/NoteSave.h>

#include <store/NoteStore.h>
#include <store/SaveError.h>
#include <store/datafile/DataFile.h>
#include <store/datafile/PathParts.h>
#include <store/record/TextEncoding.h>

#include <host/NativePath.h>

#include "datafile/UnreadableFile.h"
#include "save/SaveSteps.h"

#include <bvad/QxGlSystem.h>

#include <filesystem>

namespace store_detail {
namespace {

// Anything at the path, a link to nothing included.
bool fileExists(const BvString& path) {
  std::error_code error;
  return std::filesystem::exists(std::filesystem::symlink_status(NativePath(path), error));
}

// One folder level: the note folder beside the drawing. It may exist already.
void createFolderOf(const BvString& path) {
  std::error_code error;
  std::filesystem::create_directory(NativePath(FolderOfPath(path)), error);
}

}  // namespace

RecordsWrite WriteRecords(std::vector<NoteRecord> records, const SaveFilePaths& paths,
                          Json::Value* document, const std::vector<Json::ArrayIndex>& unreadable,
                          UnmatchedElements unmatched, Json::Value* written) {
  // Without the note service nothing can be written; the file on disk stays as it is.
  if (bvNoteService() == nullptr)
    return {SaveError::kNoNoteService, {}};
  createFolderOf(paths.read);
  const auto write = [&](Json::Value& root) {
    std::vector<NoteRecord>().swap(records);
    const DocumentWriteOutcome outcome = WriteDataDocument(paths.write, root);
    if (outcome && written != nullptr)
      written->swap(root);
    return outcome.error;
  };
  if (document != nullptr && ApplyRecordsToDocument(*document, records, unreadable, unmatched))
    return {write(*document), {}};
  // What cannot be read is replaced only after it is kept aside.
  RecordsWrite outcome;
  if (fileExists(paths.read)) {
    outcome.keptAside = KeepUnreadableFile(paths.read, outcome.error);
    if (outcome.keptAside.empty())
      return outcome;
  }
  Json::Value fresh = NewDocumentFromRecords(records);
  outcome.error = write(fresh);
  return outcome;
}

}  // namespace store_detail

SaveOutcome WriteNoteFile(NoteStore& store, const std::vector<NoteRecord>& records,
                          const BvString& path) {
  const store_detail::SaveFilePaths paths = store_detail::SaveFilePathsForDataFile(path);
  ReadOutcome read = ReadDataFile(paths.read, {});
  if (read)
    store.RaiseHighestNoteId(read.notes.highestId);
  store_detail::RecordsWrite write = store_detail::WriteRecords(
      records, paths, read ? &read.document : nullptr, read.notes.unreadable);
  return SaveOutcome::FromWrite(write.error).WithKeptAside(std::move(write.keptAside));
}
