// The step every jig takes after appending its note.
#include <creation/JigBase.h>

#include <drawing/NoteLayerLock.h>
#include <drawing/NoteReviewChanges.h>
#include <store/NotesHidden.h>

#include <noteobject/QXNoteBase.h>

// Gives the appended note a review built from its description, then makes it invisible if notes
// are hidden, holding a layer unlock meanwhile. An id other than the entity's own changes nothing.
void JigBase::OnAppended(BvDbObjectId id) {
  QXNoteBase* note = QXNoteBase::cast(entity());
  if (note == nullptr || note->objectId() != id)
    return;
  setNoteReview(*note, NewNoteReview(NoteDescription(*note)));
  if (!AreNotesHidden(store(), note->database()))
    return;
  const NoteLayerUnlock unlocked;
  (void)note->setVisibility(BvDb::kInvisible, true);
}
