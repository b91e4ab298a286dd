// QXUiNoteTextEditDlg: the modal dialog in which the user types or changes a note's text.
#pragma once

#include <bvad/BvString.h>
#include <bvad/BvUiControls.h>
#include <bvad/BvUiDialog.h>

// Built from the Korean template through the current resource handle, which the caller points
// at the module's resources while the dialog object lives. Return inserts a line break; OK and
// Ctrl+Enter confirm. The edit box takes at most kMaxLength characters (a line break counting
// two); the host's box refuses more. Constructed for one modal run.
class QXUiNoteTextEditDlg : public CBvUiDialog {
public:
  static constexpr int kMaxLength = 65536;

  // A caption that is not empty replaces the template's.
  QXUiNoteTextEditDlg(BvString text, CBvUiWnd* parent, BvString caption = {});

  // The edit box's contents while the dialog window exists; afterwards the confirmed text after
  // IDOK, the initial text after any other result. Lines are separated by "\r\n".
  [[nodiscard]] BvString GetText() const;

protected:
  void DoDataExchange(CBvUiDataExchange* exchange) override;
  bool OnInitDialog() override;
  void OnOK() override;
  bool PreTranslateKey(BvUiKey key) override;

private:
  CBvUiEdit edit_;
  BvString text_;
  BvString caption_;
};
