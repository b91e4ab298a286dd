// The double-click dispatch: the first kind that matches decides; the voice test comes before
// the picture test because a voice note is also a picture note.
#include <hooks/NoteDblClickEdit.h>

#include "MediaFetchNotice.h"

#include <dialogs/DlgPictureViewer.h>
#include <dialogs/DlgVideoViewer.h>
#include <dialogs/DlgVoicePlayer.h>
#include <host/ModuleResourceScope.h>

#include <noteobject/QXNotePictrue.h>
#include <noteobject/QXNoteText.h>
#include <noteobject/QXNoteVideo.h>
#include <noteobject/QXNoteVoice.h>

#include <bvad/BvDbEntity.h>
#include <bvad/BvDbOpen.h>
#include <bvad/BvEdInput.h>

namespace {

constexpr wchar_t kEditTextCommand[] = L"QXNEDITT ";

// The note's media files are on disk; what the store tells the user otherwise.
bool mediaIsLocal(const QXNoteBase& note) { return MakeNoteMediaLocal(note.GetID()); }

void showPictures(const QXNotePictrue& note) {
  const ModuleResourceScope moduleResources;
  DlgPictureViewer viewer;
  viewer.SetData(note.GetAllFile(), note.GetAllComments());
  static_cast<void>(viewer.DoModal());
}

void playRecording(const QXNoteVoice& note) {
  const ModuleResourceScope moduleResources;
  DlgVoicePlayer player;
  player.SetVoiceFile(note.GetVoiceFile());
  static_cast<void>(player.DoModal());
}

void showClips(const QXNoteVideo& note) {
  const ModuleResourceScope moduleResources;
  DlgVideoViewer viewer;
  viewer.SetData(note.GetAllCoverFile(), note.GetAllComments(), note.GetAllFile(),
                 note.GetAllFileKey());
  static_cast<void>(viewer.DoModal());
}

}  // namespace

void NoteDblClickEdit::startEdit(BvDbEntity*& entity, const BvGePoint3d&) {
  if (entity == nullptr)
    return;
  if (const QXNoteVoice* voice = QXNoteVoice::cast(entity); voice != nullptr) {
    if (mediaIsLocal(*voice))
      playRecording(*voice);
    return;
  }
  if (const QXNotePictrue* picture = QXNotePictrue::cast(entity); picture != nullptr) {
    if (mediaIsLocal(*picture))
      showPictures(*picture);
    return;
  }
  if (const QXNoteVideo* video = QXNoteVideo::cast(entity); video != nullptr) {
    if (mediaIsLocal(*video))
      showClips(*video);
    return;
  }
  if (QXNoteText::cast(entity) != nullptr)
    return editText(entity);
}

// The note goes to QXNEDITT through the edit-note id; the handler hands the note back open for
// read, as it received it.
void NoteDblClickEdit::editText(BvDbEntity*& entity) {
  editNoteId_ = entity->objectId();
  static_cast<void>(entity->close());
  bvedPostCommand(kEditTextCommand);
  BvDbObjectPointer<BvDbEntity> reopened(editNoteId_, BvDb::kForRead);
  entity = reopened.release();
}
