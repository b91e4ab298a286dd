// Editing a note's text, or any text, in the text edit dialog with the module's own resources
// switched in.
#include <dialogs/NoteTextEditing.h>

#include "Texts.h"

#include <dialogs/QXUiNoteTextEditDlg.h>
#include <host/ModuleResourceScope.h>

#include <noteobject/QXNoteText.h>

#include <bvad/BvEdPrintf.h>
#include <bvad/BvUiFrame.h>

bool EditNoteText(QXNoteText* note) {
  if (note == nullptr)
    return false;
  // A longer text (another program may write one) stays as it is: the dialog would refuse it.
  if (note->GetText().size() > static_cast<std::size_t>(QXUiNoteTextEditDlg::kMaxLength)) {
    bvutPrintf(dialog_texts::kTextTooLongToEdit, QXUiNoteTextEditDlg::kMaxLength);
    return false;
  }
  BvString text = note->GetText();
  if (!EditTextInDialog(text) || !note->isWriteEnabled())
    return false;
  note->SetText(text);
  return true;
}

bool EditTextInDialog(BvString& text, const BvString& caption) {
  const ModuleResourceScope moduleResources;
  QXUiNoteTextEditDlg dialog(text, bvedGetBvadFrame(), caption);
  if (dialog.DoModal() != IDOK)
    return false;
  text = dialog.GetText();
  return true;
}
