// Replacing the notes of the working drawing by the notes of its data file.
#include <store/NoteStore.h>

#include "Texts.h"
#include "record/NoteKinds.h"

#include <drawing/NoteCollection.h>
#include <drawing/WorkingDatabase.h>
#include <noteobject/QXNoteBase.h>

#include <noteobject/NoteViewFunctions.h>

#include <bvad/BvDbDatabase.h>
#include <bvad/BvDbHostApplicationServices.h>
#include <bvad/BvDbLayoutManager.h>
#include <bvad/BvDbSymbolUtilities.h>
#include <bvad/BvEdPrintf.h>

#include <memory>

namespace {

// Drawings of older file versions name their notes' blocks reliably only by layout name.
constexpr BvDb::BvDbDwgVersion kHandlePlacementVersion = BvDb::kDwgVersion22;

// A new note of the record's class; null for a record without a known type.
std::unique_ptr<QXNoteBase> newNoteOfType(NoteType type) {
  const store_detail::NoteKind* kind = store_detail::FindNoteKind(type);
  return kind != nullptr ? kind->newNote() : nullptr;
}

}  // namespace

void NoteStore::ReloadDrawingNotes() {
  if (Is2DView() == 0)
    return;
  bvutPrintf(L"%ls", store_texts::kLoadingNotes);
  const bool loaded = LoadNotes({});
  bvutPrintf(L"%ls", loaded ? store_texts::kNotesRefreshed : store_texts::kNotesNotRefreshed);
}

bool NoteStore::LoadNotes(const BvString& drawingPath) {
  BvDbDatabase* database = WorkingDatabase();
  for (const BvDbObjectId& noteId : CollectNotes(database))
    (void)EraseNote(noteId);
  newerVersionFound = false;

  std::vector<NoteRecord> records;
  if (!ReadNoteFile(records, drawingPath.empty() ? BvString() : DataFilePathFor(drawingPath)))
    return false;
  if (database == nullptr)
    return true;

  BvDbLayoutManager& layouts = *bvdbHostApplicationServices()->layoutManager();
  modelSpaceCurrent = layouts.getActiveLayoutBTRId() ==
                      BvDbSymbolUtilities::servicesPtr106()->blockModelSpaceId(database);
  const BvString startLayout = layouts.findActiveLayout(true);
  const bool byLayoutNameFirst = database->originalFileVersion() < kHandlePlacementVersion;

  for (const NoteRecord& record : records) {
    if (record.state == NoteStateDeleted)
      continue;
    std::unique_ptr<QXNoteBase> note = newNoteOfType(record.noteType);
    if (!note)
      continue;
    NoteFromRecord(record, note.get());
    if (byLayoutNameFirst)
      (void)(AppendByLayoutName(record, note.get()) || AppendByHandle(record, note.get()));
    else
      (void)(AppendByHandle(record, note.get()) || AppendByLayoutName(record, note.get()));
    if (note->objectId().isNull())
      continue;  // placed nowhere: the note is deleted here
    // Appended notes belong to the database from here on and stay open until closed.
    QXNoteBase* resident = note.release();
    if (resident->GetVersionStatus() == kVersionStatusNeedsNewerModule)
      newerVersionFound = true;
    (void)resident->close();
  }
  (void)layouts.setCurrentLayout(startLayout.c_str());
  return true;
}
