// The double-click dispatch: the note's row in the table of note kinds names its viewer.
#include <hooks/NoteDblClickEdit.h>

#include "MediaFetchNotice.h"

#include <dialogs/DlgPictureViewer.h>
#include <dialogs/DlgVideoViewer.h>
#include <dialogs/DlgVoicePlayer.h>
#include <host/ModuleResourceScope.h>
#include <notekind/NoteKinds.h>

#include <noteobject/QXNotePictrue.h>
#include <noteobject/QXNoteVideo.h>
#include <noteobject/QXNoteVoice.h>

#include <bvad/BvDbEntity.h>
#include <bvad/BvDbOpen.h>
#include <bvad/BvEdInput.h>

namespace {

constexpr wchar_t kEditTextCommand[] = L"QXNEDITT ";

// The note's media files are on disk; what the store tells the user otherwise.
bool mediaIsLocal(const NoteStore& store, const QXNoteBase& note) {
  return MakeNoteMediaLocal(store, note.GetID());
}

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
  const QXNoteBase* note = QXNoteBase::cast(entity);
  const NoteKind* kind = note != nullptr ? FindNoteKindOf(*note) : nullptr;
  if (kind == nullptr)
    return;
  switch (kind->viewer) {
    case NoteViewer::TextEdit: return editText(entity);
    case NoteViewer::Picture:
      if (mediaIsLocal(store_, *note))
        showPictures(static_cast<const QXNotePictrue&>(*note));
      return;
    case NoteViewer::Voice:
      if (mediaIsLocal(store_, *note))
        playRecording(static_cast<const QXNoteVoice&>(*note));
      return;
    case NoteViewer::Video:
      if (mediaIsLocal(store_, *note))
        showClips(static_cast<const QXNoteVideo&>(*note));
      return;
    case NoteViewer::None: return;
  }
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
