// The editor reactor's save hooks: notes live in the data file, not in the drawing file.
#include <hooks/NoteEditorReactor.h>

#include <store/NoteStore.h>

#include <noteobject/NoteViewFunctions.h>

#include <bvad/BvDbBlockTable.h>
#include <bvad/BvDbDatabase.h>
#include <bvad/BvDbHostApplicationServices.h>
#include <bvad/BvDbOpen.h>

#include <drawing/AppendNewObject.h>
#include <drawing/NoteCollection.h>
#include <drawing/NoteLayerLock.h>
#include <drawing/WorkingDatabase.h>
#include <host/ModuleFault.h>

namespace {

constexpr wchar_t kTemplateExtension[] = L".dwt";

bool isWorkingDrawingIn2D(const BvDbDatabase* database) {
  return database == WorkingDatabase() && Is2DView() != 0;
}

}  // namespace

// Each notification runs guarded: no exception of the module reaches the host.

void NoteEditorReactor::beginSave(BvDbDatabase* database, const wchar_t* fileName) {
  if (!isWorkingDrawingIn2D(database))
    return;
  RunGuarded("saving the notes", [fileName] {
    (void)GetNoteStore().SaveNotes(fileName != nullptr ? BvString(fileName) : BvString());
  });
  RunGuarded("taking the notes out of the drawing", [this] { holdAndEraseNotes(); });
}

void NoteEditorReactor::saveComplete(BvDbDatabase* database, const wchar_t* /*fileName*/) {
  if (isWorkingDrawingIn2D(database))
    RunGuarded("restoring the notes", [this] { restoreHeldCopies(); });
}

void NoteEditorReactor::saveAborted(BvDbDatabase* database) {
  if (isWorkingDrawingIn2D(database))
    RunGuarded("restoring the notes", [this] { restoreHeldCopies(); });
}

void NoteEditorReactor::beginDocClose(BvDbDatabase* database) {
  BvString fileName;
  if (Is2DView() == 0 || database == nullptr || database->getFilename(fileName) != Bvad::eOk)
    return;
  NoteStore& store = GetNoteStore();
  if (!fileName.empty() && fileName.find(kTemplateExtension) == BvString::npos) {
    BvDbDatabase* previous = store.SetSaveSource(database);
    RunGuarded("saving the notes of a closing drawing",
               [&store, &fileName] { (void)store.SaveNotes(fileName); });
    store.SetSaveSource(previous);
  }
  store.ForgetMediaRecords(database);
  store.ForgetBaseline(database);
}

// Both run with the note layer unlocked: notes on a locked layer cannot be erased, and would be
// written into the drawing file and loaded a second time from the data file.
void NoteEditorReactor::holdAndEraseNotes() {
  const NoteLayerUnlock unlocked;
  heldCopies_.clear();
  const BvArray<BvDbObjectId> noteIds = CollectNotes(WorkingDatabase());
  for (int i = noteIds.length() - 1; i >= 0; --i) {
    BvDbObjectPointer<BvDbEntity> note(noteIds[i], BvDb::kForWrite);
    if (!note)
      continue;
    std::unique_ptr<BvRxObject> clone(note->clone());
    std::unique_ptr<BvDbEntity> copy(BvDbEntity::cast(clone.get()));
    if (copy)
      (void)clone.release();
    heldCopies_.push_back({std::move(copy), note->blockId()});
    (void)note->erase();
  }
}

void NoteEditorReactor::restoreHeldCopies() {
  const NoteLayerUnlock unlocked;
  // The notes were held last to first: appending from the back restores their order.
  for (auto it = heldCopies_.rbegin(); it != heldCopies_.rend(); ++it) {
    HeldNoteCopy& held = *it;
    if (!held.copy)
      continue;
    BvDbObjectPointer<BvDbBlockTableRecord> owner(held.owner, BvDb::kForWrite);
    if (!owner)
      continue;  // the copy is deleted with the list
    (void)AppendNewObject(held.copy,
                          [&](BvDbEntity* copy) { return owner->appendBvDbEntity(copy); });
  }
  heldCopies_.clear();
}
