// The note service's callbacks that the module hands to the host.
#include <bvad/QxNoteService.h>

CQxNoteService::CQxNoteService() = default;

void CQxNoteService::SetLoadNotesCallback(NotesCallback callback) { loadNotes_ = callback; }

void CQxNoteService::SetSaveNotesCallback(NotesCallback callback) { saveNotes_ = callback; }
