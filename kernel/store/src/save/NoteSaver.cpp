// Bringing a drawing's data file up to date with the notes in the drawing.
#include <store/save/NoteSave.h>

#include <store/NoteStore.h>
#include <store/SaveError.h>
#include <store/datafile/DataFile.h>
#include <store/datafile/DataFileLock.h>
#include <store/datafile/NoteFileOwner.h>
#include <store/datafile/PathParts.h>
#include <store/record/NoteRecordConversion.h>
#include <store/record/RecordChanges.h>
#include <store/record/TextEncoding.h>
#include <store/save/NoteMerge.h>

#include "datafile/UnreadableFile.h"
#include "save/BaselineUpdate.h"
#include "save/CreatedNoteIds.h"
#include "save/NewMediaElements.h"
#include "save/SaveSteps.h"

#include <notekind/NoteKinds.h>
#include <noteobject/QXNoteBase.h>

#include <bvad/BvDbDatabase.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <span>

namespace {

// The drawing a read of the data file is for: a closing drawing files the media records under
// itself and makes them local to its own note folder (the current drawing's when it has no
// file name); any other save reads for the current drawing.
NoteFileOwner readingOwner(BvDbDatabase* database, bool closing) {
  if (!closing)
    return CurrentNoteFileOwner();
  BvString fileName;
  if (database->getFilename(fileName) != Bvad::eOk || fileName.empty())
    return {database, GetNoteFolder()};
  return {database, FolderOfPath(DataFilePathFor(fileName))};
}

std::filesystem::path nativePath(const BvString& path) {
  return std::filesystem::path(ToUtf8(path));
}

// Whether the data file a save would read is still the version the baseline was made against.
bool fileAsInBaseline(const NoteBaseline* baseline, const store_detail::SaveFilePaths& paths) {
  return baseline != nullptr && baseline->file && baseline->dataFile == paths.write &&
         baseline->file->path == paths.read && StampOfFile(paths.read) == baseline->file;
}

// Whether the drawing's notes are known to be as its baseline has them, without a walk: its
// change log heard no change since, and the note version a record takes (it follows a host
// setting) is still the baseline's.
bool knownAsInBaseline(const DrawingNotes& drawing) {
  if (!drawing.KnownUnchangedSinceBaseline())
    return false;
  const std::vector<NoteRecord>& records = drawing.Baseline()->records;
  if (records.empty())
    return true;
  const NoteKind* kind = FindNoteKind(records.front().noteType);
  return kind != nullptr && kind->newNote()->GetObjectVersion() == records.front().noteVersion;
}

// The document a version of the file holds; null when the version is not known.
std::unique_ptr<KeptDocument> keptDocument(const std::optional<DataFileStamp>& version,
                                           Json::Value& document) {
  if (!version)
    return nullptr;
  auto kept = std::make_unique<KeptDocument>();
  kept->version = *version;
  kept->root.swap(document);
  return kept;
}

}  // namespace

SaveOutcome SaveNotes(NoteStore& store, BvDbDatabase* database, const BvString& drawingPath,
                      const SaveOptions& options) {
  DrawingNotes& drawing = store.DrawingOf(database);
  // A closing drawing unchanged since its last load or save, whose data file nobody replaced
  // since, has nothing to save: the file is neither read nor written. The notes are walked only
  // when the change log cannot tell, and always for a save into another data file than the
  // baseline's (its elements follow the order of the notes in the drawing).
  const bool knownUnchanged =
      knownAsInBaseline(drawing) &&
      drawing.Baseline()->dataFile == store_detail::SaveFilePathsFor(drawingPath).write;
  const bool fileAsHeld =
      options.closing &&
      fileAsInBaseline(drawing.Baseline(), store_detail::SaveFilePathsFor(drawingPath));
  if (fileAsHeld && knownUnchanged)
    return SaveOutcome::Unchanged();
  // The drawing's records: the baseline's own when the change log knows the notes are as it has
  // them, otherwise read from the notes.
  std::vector<NoteRecord> collected;
  std::vector<BvDbObjectId> noteIds;
  if (!knownUnchanged)
    CollectNoteRecords(database, collected, &noteIds);
  const std::vector<NoteRecord>& drawingRecords =
      knownUnchanged ? drawing.Baseline()->records : collected;
  // The records for the next baseline, taken once.
  const auto takeDrawingRecords = [&] {
    return knownUnchanged ? drawing.Baseline()->records : std::move(collected);
  };
  if (fileAsHeld &&
      std::equal(drawingRecords.begin(), drawingRecords.end(), drawing.Baseline()->records.begin(),
                 drawing.Baseline()->records.end(), RecordsEqual))
    return SaveOutcome::Unchanged();
  const BvString noteFolder = FolderOfPath(store_detail::SaveFilePathsFor(drawingPath).write);

  // Without notes and without a note folder there is no file to bring up to date.
  std::error_code error;
  if (drawingRecords.empty() && !std::filesystem::is_directory(nativePath(noteFolder), error))
    return SaveOutcome::Unchanged();
  // The read, the merge and the write happen under the lock, so that two saves of one data
  // file (two viewers with the same drawing open) do not lose each other's notes.
  std::filesystem::create_directory(nativePath(noteFolder), error);
  const DataFileLock lock(noteFolder, kDataFileLockWait);
  if (lock.error())
    return SaveOutcome::Failed(lock.error());
  // Which file is read is chosen only now: a save that held the lock meanwhile may have written
  // "note.b" and deleted the legacy "note.a" this save would otherwise read.
  const store_detail::SaveFilePaths paths = store_detail::SaveFilePathsFor(drawingPath);

  // What each successful save wrote is what the drawing holds of the file from now on, and the
  // document written is that version's.
  Json::Value writtenDocument;
  std::vector<BvString> droppedIds;
  if (const NoteBaseline* baseline = drawing.Baseline();
      baseline != nullptr && baseline->dataFile == paths.write)
    droppedIds = baseline->droppedIds;
  auto written = [&](store_detail::RecordsWrite write, store_detail::BaselineUpdate&& update) {
    if (!write.error) {
      const std::optional<DataFileStamp> version = StampOfFile(paths.write);
      drawing.SetBaseline({paths.write, std::move(update).applyTo(drawing.TakeBaselineRecords()),
                           version, keptDocument(version, writtenDocument), std::move(droppedIds)});
    }
    return SaveOutcome::FromWrite(write.error).WithKeptAside(std::move(write.keptAside));
  };

  // The stored files of the media notes, from the data file the notes came from: the read of
  // the target file below replaces this cache.
  const NoteFileOwner owner = readingOwner(database, options.closing);
  const std::vector<NoteRecord> sourceMedia = store.DrawingOf(owner.database).MediaRecords();

  std::vector<NoteRecord> fileRecords;
  Json::Value document;
  std::vector<Json::ArrayIndex> unreadable;
  DataFileStamp readVersion;
  // The file still at the version this process last read or wrote is what the kept document
  // holds: it is not read again.
  if (std::unique_ptr<KeptDocument> kept = drawing.TakeKeptDocument(paths.read)) {
    document.swap(kept->root);
    readVersion = std::move(kept->version);
    if (kept->records) {
      fileRecords = std::move(*kept->records);
      unreadable = std::move(kept->unreadable);
      store.DrawingOf(owner.database).CacheMediaRecords(fileRecords);
    } else {
      DocumentRecords read = ReadDocumentRecords(document, owner.noteFolder);
      store.KeepReadNotes(owner.database, read);
      fileRecords = std::move(read.records);
      unreadable = std::move(read.unreadable);
    }
  } else if (ReadOutcome read = store.ReadNoteFile(paths.read, owner); read) {
    document.swap(read.document);
    readVersion = std::move(read.stamp);
    fileRecords = std::move(read.notes.records);
    unreadable = std::move(read.notes.unreadable);
  } else {
    // A file too large to read is not replaced by one without its notes.
    if (read.status == DataReadStatus::kTooLarge)
      return SaveOutcome::Failed(SaveError::kDataFileTooLarge);
    if (drawingRecords.empty())
      return SaveOutcome::Unchanged();
    // An encoded file whose body this secret cannot decode is most often another user's: it is
    // replaced only when the user says so.
    if (read.status == DataReadStatus::kUndecodable && store_detail::HasEncodedHeader(paths.read) &&
        !(options.confirmSetAside && options.confirmSetAside()))
      return SaveOutcome::Failed(SaveError::kUndecodableDataFile);
    // A new document holds the notes in their order in the drawing, read from the notes.
    if (knownUnchanged)
      CollectNoteRecords(database, collected);
    std::vector<NoteRecord> newRecords = collected;
    std::vector<BvString> withoutFiles =
        store_detail::CompleteNewMediaRecords(newRecords, sourceMedia, noteFolder);
    const NoteBaseline* baseline = drawing.Baseline();
    store_detail::BaselineUpdate update(
        std::move(collected), baseline != nullptr ? baseline->records : std::vector<NoteRecord>());
    return written(store_detail::WriteRecords(std::move(newRecords), paths, nullptr, {},
                                              store_detail::UnmatchedElements::kMarkDeleted,
                                              &writtenDocument),
                   std::move(update))
        .WithMediaWithoutFiles(std::move(withoutFiles));
  }

  // The merge is three-way for the file the drawing last loaded from or saved to, and for a
  // drawing that has loaded none (it holds nothing of the file, so it deletes nothing). A
  // drawing saved under a new name whose data file exists merges with it note by note.
  const NoteBaseline* baseline = drawing.Baseline();
  const bool threeWay = baseline == nullptr || baseline->dataFile == paths.write;
  const std::vector<NoteRecord> nothingHeld;
  const std::vector<NoteRecord>& held = baseline != nullptr ? baseline->records : nothingHeld;
  // A drawing known unchanged since its baseline holds no note it created.
  if (threeWay && !knownUnchanged)
    store.RaiseHighestNoteId(store_detail::RenameClashingCreatedNotes(
        collected, noteIds, held, droppedIds, document, store.HighestNoteId()));
  const std::size_t fileRecordCount = fileRecords.size();
  // The merge marks the file records it matched; as read they serve the next save again.
  std::vector<NoteState> readStates;
  readStates.reserve(fileRecordCount);
  for (const NoteRecord& record : fileRecords)
    readStates.push_back(record.state);
  MergeOutcome outcome = MergeNoteRecords(fileRecords, drawingRecords, threeWay ? &held : nullptr);
  if (!outcome.changed) {
    // Nothing to write: the drawing and the file agree as they are. The document is kept with
    // its records as read, so that the next save neither reads nor converts it again.
    std::unique_ptr<KeptDocument> kept = keptDocument(readVersion, document);
    if (kept) {
      for (std::size_t i = 0; i < fileRecordCount; ++i)
        fileRecords[i].state = readStates[i];
      kept->records = std::move(fileRecords);
      kept->unreadable = std::move(unreadable);
    }
    drawing.SetBaseline({paths.write,
                         knownUnchanged ? drawing.TakeBaselineRecords() : std::move(collected),
                         readVersion, std::move(kept), std::move(droppedIds)});
    return SaveOutcome::Unchanged();
  }
  droppedIds.insert(droppedIds.end(), std::make_move_iterator(outcome.droppedIds.begin()),
                    std::make_move_iterator(outcome.droppedIds.end()));
  if (outcome.upgrade && !(options.confirmUpgrade && options.confirmUpgrade()))
    return SaveOutcome::Cancelled();
  std::vector<BvString> withoutFiles = store_detail::CompleteNewMediaRecords(
      std::span(fileRecords).subspan(fileRecordCount), sourceMedia, noteFolder);
  store_detail::BaselineUpdate update(takeDrawingRecords(), held);
  return written(store_detail::WriteRecords(std::move(fileRecords), paths, &document, unreadable,
                                            threeWay
                                                ? store_detail::UnmatchedElements::kKeep
                                                : store_detail::UnmatchedElements::kMarkDeleted,
                                            &writtenDocument),
                 std::move(update))
      .WithMediaWithoutFiles(std::move(withoutFiles));
}
