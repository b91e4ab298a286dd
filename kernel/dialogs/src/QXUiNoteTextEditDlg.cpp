// The text edit dialog: the stored text fills the edit box and comes back from it on OK.
#include <dialogs/QXUiNoteTextEditDlg.h>

#include <dialogs/DialogResourceIds.h>

#include <utility>

QXUiNoteTextEditDlg::QXUiNoteTextEditDlg(BvString text, CBvUiWnd* parent, BvString caption)
    : CBvUiDialog(IDD_NOTE_TEXT_EDIT_KO, parent, nullptr), text_(std::move(text)),
      caption_(std::move(caption)) {}

// The edit box can be read only while the window exists; after that the stored text answers.
BvString QXUiNoteTextEditDlg::GetText() const {
  return GetSafeHwnd() != nullptr ? edit_.GetWindowText() : text_;
}

void QXUiNoteTextEditDlg::DoDataExchange(CBvUiDataExchange* exchange) {
  CBvUiDialog::DoDataExchange(exchange);
  DDX_Control(exchange, IDC_NOTE_TEXT_EDIT, edit_);
}

bool QXUiNoteTextEditDlg::OnInitDialog() {
  CBvUiDialog::OnInitDialog();
  if (!caption_.empty())
    SetWindowText(caption_);
  edit_.SetLimitText(kMaxLength);
  edit_.SetWindowText(text_);
  edit_.SetFocus();
  return true;
}

// The text is taken before the base class ends the dialog and the edit box goes; cancelling skips
// this and keeps the initial text.
void QXUiNoteTextEditDlg::OnOK() {
  text_ = edit_.GetWindowText();
  CBvUiDialog::OnOK();
}

bool QXUiNoteTextEditDlg::PreTranslateKey(BvUiKey key) {
  if (key != BvUiKey::CtrlReturn)
    return false;
  // Takes the same way as the OK button, so the text is stored here too.
  OnOK();
  return true;
}
