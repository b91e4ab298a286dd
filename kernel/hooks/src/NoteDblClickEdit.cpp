// The double-click dispatch: the first kind that matches decides; the voice test comes before
// the picture test because a voice note is also a picture note.
#include <hooks/NoteDblClickEdit.h>

#include <store/NoteStore.h>

#include <noteobject/QXNoteText.h>

#include <bvad/BvDbEntity.h>
#include <bvad/BvDbOpen.h>
#include <bvad/BvEdInput.h>

namespace {

constexpr wchar_t kEditTextCommand[] = L"QXNEDITT ";

}  // namespace

void NoteDblClickEdit::startEdit(BvDbEntity*& entity, const BvGePoint3d&) {
  if (entity == nullptr)
    return;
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
