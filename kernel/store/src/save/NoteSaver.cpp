// Bringing a drawing's data file up to date with the notes in the drawing.
#include <store/NoteStore.h>
#include <store/datafile/PathParts.h>

#include "Texts.h"
#include "datafile/DataFileLock.h"
#include "save/CreatedNoteIds.h"
#include "save/NewMediaElements.h"
#include "save/SaveSteps.h"

#include <bvad/BvEdPrintf.h>
#include <bvad/BvUiFrame.h>
#include <bvad/BvUiMessageBox.h>

#include <filesystem>
#include <span>

namespace {

// Saving raises notes of a lower version to the running one: the user confirms with OK.
bool confirmVersionUpgrade() {
  return bvuiMessageBox(kpsw_bvadMainWnd(), store_texts::kUpgradeWarning, store_texts::kNoticeTitle,
                        BvUiMessageButtons::OkCancel) == IDOK;
}

std::filesystem::path nativePath(const BvString& path) {
  return std::filesystem::path(NoteStore::ToUtf8(path));
}

}  // namespace

bool NoteStore::SaveNotes(const BvString& drawingPath) {
  BvDbDatabase* database = SavedDatabase();
  std::vector<NoteRecord> drawingRecords;
  std::vector<BvDbObjectId> noteIds;
  CollectRecords(drawingRecords, &noteIds);
  const store_detail::SaveFilePaths paths = store_detail::SaveFilePathsFor(drawingPath);
  const BvString noteFolder = FolderOfPath(paths.write);

  // Without notes and without a note folder there is no file to bring up to date.
  std::error_code error;
  if (drawingRecords.empty() && !std::filesystem::is_directory(nativePath(noteFolder), error))
    return false;
  // The read, the merge and the write happen under the lock, so that two saves of one data
  // file (two viewers with the same drawing open) do not lose each other's notes.
  std::filesystem::create_directory(nativePath(noteFolder), error);
  const store_detail::DataFileLock lock(noteFolder, store_detail::kDataFileLockWait);
  if (lock.busy()) {
    bvutPrintf(L"%ls", store_texts::kDataFileBusy);
    return false;
  }

  // What each successful save wrote is what the drawing holds of the file from now on.
  auto written = [&](bool saved) {
    if (saved)
      SetBaseline(database, {paths.write, drawingRecords});
    return saved;
  };

  // The stored files of the media notes, from the data file the notes came from: the read of
  // the target file below replaces this cache.
  const std::vector<NoteRecord> sourceMedia = GetMediaRecords(ReadingOwner().database);

  std::vector<NoteRecord> fileRecords;
  Json::Value document;
  std::vector<Json::ArrayIndex> unreadable;
  if (!ReadNoteFile(fileRecords, paths.read, std::nullopt, &document, &unreadable)) {
    if (drawingRecords.empty())
      return false;
    std::vector<NoteRecord> newRecords = drawingRecords;
    store_detail::CompleteNewMediaRecords(newRecords, sourceMedia, noteFolder);
    return written(store_detail::WriteRecords(newRecords, paths, nullptr));
  }

  // The merge is three-way for the file the drawing last loaded from or saved to, and for a
  // drawing that has loaded none (it holds nothing of the file, so it deletes nothing). A
  // drawing saved under a new name whose data file exists merges with it note by note.
  const NoteBaseline* baseline = FindBaseline(database);
  const bool threeWay = baseline == nullptr || baseline->dataFile == paths.write;
  const std::vector<NoteRecord> nothingHeld;
  const std::vector<NoteRecord>& held = baseline != nullptr ? baseline->records : nothingHeld;
  if (threeWay)
    RaiseHighestNoteId(store_detail::RenameClashingCreatedNotes(drawingRecords, noteIds, held,
                                                                document, highestNoteId));
  const std::size_t fileRecordCount = fileRecords.size();
  const store_detail::ComparisonOutcome outcome =
      store_detail::MarkChanges(fileRecords, drawingRecords, threeWay ? &held : nullptr);
  if (!outcome.changed) {
    // Nothing to write: the drawing and the file agree as they are.
    SetBaseline(database, {paths.write, drawingRecords});
    return false;
  }
  if (outcome.upgrade && !confirmVersionUpgrade())
    return false;
  store_detail::CompleteNewMediaRecords(std::span(fileRecords).subspan(fileRecordCount),
                                        sourceMedia, noteFolder);
  return written(store_detail::WriteRecords(fileRecords, paths, &document, unreadable,
                                            threeWay
                                                ? store_detail::UnmatchedElements::kKeep
                                                : store_detail::UnmatchedElements::kMarkDeleted));
}
