// Showing and hiding notes, note by note.
#include <drawing/NoteVisibility.h>

#include <noteobject/QXNoteBase.h>

#include <bvad/BvDbOpen.h>

void SetNotesVisibility(const BvArray<BvDbObjectId>& notes, BvDb::Visibility visibility) {
  for (int index = notes.length() - 1; index >= 0; --index) {
    if (BvDbObjectPointer<QXNoteBase> note(notes[index], BvDb::kForWrite); note)
      note->setVisibility(visibility, true);
  }
}
