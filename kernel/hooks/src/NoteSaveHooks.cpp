// The editor reactor's save hooks: notes live in the data file, not in the drawing file.
#include <hooks/NoteEditorReactor.h>
#include <hooks/NoteSaveDialogue.h>

#include <store/NoteStore.h>
#include <store/identity/NoteFolderIdentity.h>
#include <store/save/NoteSave.h>

#include <noteobject/NoteViewFunctions.h>

#include <bvad/BvApDocManager.h>
#include <bvad/BvDbDatabase.h>
#include <bvad/BvDbEntity.h>
#include <bvad/BvDbHostApplicationServices.h>
#include <bvad/BvDbOpen.h>
#include <bvad/BvEdPrintf.h>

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
  noteSaveFailure_.reset();
  notesSavedWithDrawing_ = false;
  RunGuarded("saving the notes", [this, database, fileName] {
    const SaveOutcome outcome =
        SaveNotes(store_, database, fileName != nullptr ? BvString(fileName) : BvString(),
                  AskingSaveOptions());
    notesSavedWithDrawing_ = outcome.written() || outcome.kind() == SaveOutcome::Kind::kUnchanged;
    PrintSaveNotices(outcome);
    if (outcome.failed())
      noteSaveFailure_ = SaveFailureLine(outcome);
  });
  RunGuarded("taking the notes out of the drawing", [this] { holdAndEraseNotes(); });
}

void NoteEditorReactor::saveComplete(BvDbDatabase* database, const wchar_t* /*fileName*/) {
  if (!isWorkingDrawingIn2D(database))
    return;
  RunGuarded("restoring the notes", [this] { restoreHeldNotes(); });
  // The database has the revision of the file just written (or the DXF's own) now.
  if (notesSavedWithDrawing_)
    RunGuarded("recording the drawing of the notes",
               [database] { (void)KeepNoteFolderIdentity(*database); });
  notesSavedWithDrawing_ = false;
  printNoteSaveFailure();
}

void NoteEditorReactor::saveAborted(BvDbDatabase* database) {
  if (!isWorkingDrawingIn2D(database))
    return;
  RunGuarded("restoring the notes", [this] { restoreHeldNotes(); });
  printNoteSaveFailure();
}

void NoteEditorReactor::printNoteSaveFailure() {
  if (noteSaveFailure_)
    bvutPrintf(L"%ls", noteSaveFailure_->c_str());
  noteSaveFailure_.reset();
}

void NoteEditorReactor::beginDocClose(BvDbDatabase* database) {
  BvString fileName;
  if (Is2DView() == 0 || database == nullptr || database->getFilename(fileName) != Bvad::eOk)
    return;
  if (fileName.empty() || fileName.find(kTemplateExtension) != BvString::npos)
    return;
  // The user declined to save the drawing's changes: its notes stay as the data file has them.
  if (const BvApDocument* document = bvDocManagerPtr()->document(database);
      document != nullptr && document->changesDiscarded())
    return;
  RunGuarded("saving the notes of a closing drawing", [this, database, &fileName] {
    const SaveOutcome outcome = SaveNotes(store_, database, fileName, AskingSaveOptions(true));
    KeepNoteFolderIdentityAfter(outcome, *database);
    PrintSaveNotices(outcome);
    if (outcome.failed())
      bvutPrintf(L"%ls", SaveFailureLine(outcome).c_str());
  });
}

// Both run with the note layer unlocked: notes on a locked layer cannot be erased, and would be
// written into the drawing file and loaded a second time from the data file. The notes are
// erased in place rather than copied, so they come back in their blocks and their order with
// the same object ids and handles.
void NoteEditorReactor::holdAndEraseNotes() {
  const NoteLayerUnlock unlocked;
  const NoteChangeLog::Pause notLogged(store_.DrawingOf(WorkingDatabase()).Changes());
  heldNotes_.clear();
  const BvArray<BvDbObjectId> noteIds = CollectNotes(WorkingDatabase());
  heldNotes_.reserve(static_cast<std::size_t>(noteIds.length()));
  for (int i = noteIds.length() - 1; i >= 0; --i) {
    BvDbObjectPointer<BvDbEntity> note(noteIds[i], BvDb::kForWrite);
    if (note && note->erase() == Bvad::eOk)
      heldNotes_.push_back(noteIds[i]);
  }
}

void NoteEditorReactor::restoreHeldNotes() {
  const NoteLayerUnlock unlocked;
  NoteChangeLog* changes = store_.DrawingOf(WorkingDatabase()).Changes();
  bool allBack = true;
  {
    const NoteChangeLog::Pause notLogged(changes);
    // Held last to first: unerasing from the back restores them first to last.
    for (auto it = heldNotes_.rbegin(); it != heldNotes_.rend(); ++it) {
      BvDbObjectPointer<BvDbEntity> note(*it, BvDb::kForWrite, true);
      allBack = note && note->erase(false) == Bvad::eOk && allBack;
    }
  }
  // A note that stayed erased is a change of the drawing's notes.
  if (!allBack && changes != nullptr)
    changes->NoteChanged();
  heldNotes_.clear();
}
