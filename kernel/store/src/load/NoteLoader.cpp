// Replacing the notes of the working drawing by the notes of its data file.
#include <store/load/NoteLoad.h>

#include <store/NoteStore.h>
#include <store/datafile/DataFile.h>
#include <store/datafile/DataFileOpenError.h>
#include <store/record/NoteRecordConversion.h>

#include "load/NotePlacement.h"
#include "record/NoteLoadConstants.h"
#include "record/NoteReadConstants.h"

#include <drawing/NoteCollection.h>
#include <drawing/NoteLayerLock.h>
#include <drawing/WorkingDatabase.h>
#include <notekind/NoteKinds.h>
#include <noteobject/QXNoteBase.h>

#include <bvad/BvDbDatabase.h>
#include <bvad/BvDbHostApplicationServices.h>
#include <bvad/BvDbLayoutManager.h>
#include <bvad/BvDbOpen.h>
#include <bvad/BvDbSymbolUtilities.h>

#include <memory>
#include <unordered_set>

namespace {

// Drawings of older file versions name their notes' blocks reliably only by layout name.
constexpr BvDb::BvDbDwgVersion kHandlePlacementVersion = BvDb::kDwgVersion22;

// A new note of the record's class; null for a record without a known type.
std::unique_ptr<QXNoteBase> newNoteOfType(NoteType type) {
  const NoteKind* kind = FindNoteKind(type);
  return kind != nullptr ? kind->newNote() : nullptr;
}

}  // namespace

LoadOutcome LoadNotes(NoteStore& store, const BvString& drawingPath) {
  BvDbDatabase* database = WorkingDatabase();
  // Notes on a locked note layer could not be erased, and the file's would come on top of them.
  const NoteLayerUnlock unlocked;
  for (const BvDbObjectId& noteId : CollectNotes(database))
    (void)store_detail::EraseNote(noteId);
  LoadOutcome outcome;
  // A note that still could not be erased stands for its record: the load does not add it again.
  std::vector<NoteRecord> remaining;
  for (const BvDbObjectId& noteId : CollectNotes(database)) {
    if (const BvDbObjectPointer<QXNoteBase> note(noteId, BvDb::kForRead); note)
      remaining.push_back(RecordFromNote(note.get()));
  }

  // The drawing holds nothing of the file until notes are placed: a save after a failed load
  // then keeps every element of the file.
  const BvString dataFile =
      drawingPath.empty() ? GetDataFilePath(false) : DataFilePathFor(drawingPath);
  DrawingNotes& drawing = store.DrawingOf(database);
  drawing.SetBaseline({dataFile, remaining, std::nullopt, nullptr, {}});
  const BvString readPath = drawingPath.empty() ? GetDataFilePath(true) : dataFile;
  ReadOutcome read = store.ReadNoteFile(readPath);
  if (!read) {
    outcome.readStatus = read.status;
    if (read.status == DataReadStatus::kTooLarge)
      outcome.tooLargeFileSize = read.fileSize;
    if (read.status == DataReadStatus::kCannotOpen)
      outcome.openError = DataFileOpenErrorOf(readPath);
    return outcome;
  }
  auto kept = std::make_unique<KeptDocument>();
  kept->root.swap(read.document);
  kept->version = std::move(read.stamp);
  std::vector<NoteRecord> records = std::move(read.notes.records);
  std::vector<Json::ArrayIndex> unreadable = std::move(read.notes.unreadable);
  // A note that stayed in the drawing is held of the file only when the file has its ID: one the
  // file lacks is the drawing's own, not one deleted elsewhere, and the next save writes it.
  // Such notes make the file hold less than the drawing. The document is the file's either way.
  std::unordered_set<BvString> inFile;
  for (const NoteRecord& record : records)
    inFile.insert(record.localId);
  NoteBaseline placed{dataFile, {}, std::nullopt, nullptr, {}};
  for (const NoteRecord& record : remaining) {
    if (inFile.contains(record.localId))
      placed.records.push_back(record);
  }
  if (remaining.empty())
    placed.file = kept->version;
  outcome.loaded = true;
  outcome.skippedElements = unreadable.size();
  if (database == nullptr)
    return outcome;
  placed.records.reserve(remaining.size() + records.size());

  BvDbLayoutManager& layouts = *bvdbHostApplicationServices()->layoutManager();
  const bool modelSpaceCurrent = layouts.getActiveLayoutBTRId() ==
                                 BvDbSymbolUtilities::servicesPtr106()->blockModelSpaceId(database);
  const BvString startLayout = layouts.findActiveLayout(true);
  const bool byLayoutNameFirst = database->originalFileVersion() < kHandlePlacementVersion;

  std::unordered_set<BvString> inDrawing;
  for (const NoteRecord& record : remaining)
    inDrawing.insert(record.localId);
  store_detail::NoteLoadConstants constants;
  store_detail::NoteReadConstants placedConstants;
  for (const NoteRecord& record : records) {
    if (record.state == NoteStateDeleted || inDrawing.contains(record.localId))
      continue;
    std::unique_ptr<QXNoteBase> note = newNoteOfType(record.noteType);
    if (!note)
      continue;
    store_detail::NoteFromRecord(record, note.get(), constants);
    const auto byHandle = [&] {
      return store_detail::AppendByHandle(record, note.get(), modelSpaceCurrent);
    };
    const auto byLayoutName = [&] {
      return store_detail::AppendByLayoutName(record, note.get(), modelSpaceCurrent);
    };
    (void)(byLayoutNameFirst ? byLayoutName() || byHandle() : byHandle() || byLayoutName());
    if (note->objectId().isNull())
      continue;  // placed nowhere: the note is deleted here
    // Appended notes belong to the database from here on and stay open until closed.
    QXNoteBase* resident = note.release();
    if (resident->GetVersionStatus() == kVersionStatusNeedsNewerModule)
      outcome.newerVersionFound = true;
    placed.records.push_back(store_detail::RecordFromNote(resident, placedConstants));
    (void)resident->close();
  }
  (void)layouts.setCurrentLayout(startLayout.c_str());
  // The first save finds the file's records as this load read them.
  kept->records = std::move(records);
  kept->unreadable = std::move(unreadable);
  placed.document = std::move(kept);
  drawing.SetBaseline(std::move(placed));
  return outcome;
}
