// The step every jig takes after appending its note.
#include <creation/JigBase.h>

#include <drawing/NoteLayerLock.h>

#include <noteobject/QXNoteBase.h>

#include <bvad/QxGlSystem.h>

void JigBase::OnAppended(BvDbObjectId id) {
  if (!bvapIsHideQXNotes())
    return;
  const NoteLayerUnlock unlocked;
  QXNoteBase* note = QXNoteBase::cast(entity());
  if (note != nullptr && note->objectId() == id)
    (void)note->setVisibility(BvDb::kInvisible, true);
}
