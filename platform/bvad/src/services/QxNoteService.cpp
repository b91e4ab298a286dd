// The note service's callbacks that the module hands to the host, and the notes it lets the
// user select.
#include <bvad/QxNoteService.h>

CQxNoteService::CQxNoteService() = default;

void CQxNoteService::SetLoadNotesCallback(NotesCallback callback) { loadNotes_ = callback; }

void CQxNoteService::SetSaveNotesCallback(NotesCallback callback) { saveNotes_ = callback; }

bool CQxNoteService::IsNoteSelectable(BvDbObjectId id) const { return !unselectable_.contains(id); }

void CQxNoteService::SetNoteSelectable(BvDbObjectId id, bool selectable) {
  if (selectable)
    unselectable_.erase(id);
  else
    unselectable_.insert(id);
}
