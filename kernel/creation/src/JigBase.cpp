// The step every jig takes after appending its note.
#include <creation/JigBase.h>

#include <drawing/NoteLayerLock.h>
#include <store/NotesHidden.h>

#include <noteobject/QXNoteBase.h>

void JigBase::OnAppended(BvDbObjectId id) {
  QXNoteBase* note = QXNoteBase::cast(entity());
  if (note == nullptr || note->objectId() != id || !AreNotesHidden(store(), note->database()))
    return;
  const NoteLayerUnlock unlocked;
  (void)note->setVisibility(BvDb::kInvisible, true);
}
