// The note service's callbacks that the module hands to the host, the host's calls of them, and
// the notes it lets the user select.
#include <bvad/QxNoteService.h>

#include <bvad/BvApDocManager.h>
#include <bvad/BvApDocument.h>
#include <bvad/BvDbUndo.h>

#include <db/LeftOpenCheck.h>
#include <documents/HostDocumentLock.h>

namespace {

// Runs the module's registered callbacks on behalf of the host and keeps the set of notes the user
// may not select. Loading and saving go through runCallback, which holds a lock for the current
// document while the callback runs. Its result is empty when no callback is registered, which sets
// that case apart from a callback that returned false. The notes-changed query takes its database
// from the caller and uses no such lock here.
std::optional<bool> runCallback(CQxNoteService::NotesCallback callback, const char* what) {
  if (callback == nullptr)
    return std::nullopt;
  const bvad_documents::HostDocumentLock lock(bvDocManagerPtr()->curDocument());
  bool succeeded = false;
  bvdb_internal::runCheckingOpens(what, [&] { succeeded = callback(); });
  return succeeded;
}

}  // namespace

CQxNoteService::CQxNoteService() = default;

void CQxNoteService::SetLoadNotesCallback(NotesCallback callback) { loadNotes_ = callback; }

void CQxNoteService::SetSaveNotesCallback(NotesCallback callback) { saveNotes_ = callback; }

// The notes the load replaces leave the drawing's baseline: their changes cannot be undone.
std::optional<bool> CQxNoteService::LoadNotes() const {
  BvDbDatabase* database = bvDocManagerPtr()->curDocument() != nullptr
                               ? bvDocManagerPtr()->curDocument()->database()
                               : nullptr;
  std::optional<bool> loaded;
  {
    // Lives only in this block, so the suspension ends before the undo record is cleared below.
    const BvDbUndoSuspend notUndoable(database);
    loaded = runCallback(loadNotes_, "the load-notes callback");
  }
  // Runs whatever the callback returned, even when none was registered.
  bvdbClearUndo(database);
  return loaded;
}

std::optional<bool> CQxNoteService::SaveNotes() const {
  return runCallback(saveNotes_, "the save-notes callback");
}

void CQxNoteService::SetNotesChangedQuery(DrawingNotesQuery query) { notesChanged_ = query; }

bool CQxNoteService::NotesChanged(BvDbDatabase* database) const {
  // No query or no database counts as unchanged.
  if (notesChanged_ == nullptr || database == nullptr)
    return false;
  bool changed = false;
  bvdb_internal::runCheckingOpens("the notes-changed query",
                                  [&] { changed = notesChanged_(database); });
  return changed;
}

bool CQxNoteService::IsNoteSelectable(BvDbObjectId id) const { return !unselectable_.contains(id); }

// Only the exceptions are stored, so a note nobody has mentioned is selectable.
void CQxNoteService::SetNoteSelectable(BvDbObjectId id, bool selectable) {
  if (selectable)
    unselectable_.erase(id);
  else
    unselectable_.insert(id);
}
