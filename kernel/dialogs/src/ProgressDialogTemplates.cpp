// The progress dialog's templates: a status line over a progress bar, no close box.
#include "ProgressDialogTemplates.h"

#include "DialogTemplateFrame.h"
#include "Texts.h"

#include <dialogs/DialogResourceIds.h>

namespace {

BvUiDialogTemplate progressTemplate(UINT id, BvUiLanguage language, const wchar_t* caption) {
  using namespace BvUiItemStyle;
  // Without a system menu the frame offers no way to close it; the run ends when the work posts
  // its close message.
  BvUiDialogTemplate dialog =
      DialogTemplateFrame(id, language, caption, {0, 0, 309, 57},
                          BvUiDialogStyle::Caption | BvUiDialogStyle::ModalFrame);
  // Both items share a left edge of 15 and a width of 280. The ellipsis style shortens a status
  // line too long for that width, as a long file name can make it.
  dialog.items = {
      {IDC_PROGRESS_STATUS, BvUiControlClass::Static, {15, 9, 280, 11}, L"", WordEllipsis},
      {IDC_PROGRESS_BAR, BvUiControlClass::Progress, {15, 30, 280, 14}, L"", Smooth},
  };
  return dialog;
}

}  // namespace

// BvProgressCtrlDlg asks for the English id, while the viewers ask for their Korean ones.
std::vector<BvUiDialogTemplate> ProgressDialogTemplates() {
  return {
      progressTemplate(IDD_PROGRESS_EN, BvUiLanguage::English, dialog_texts::kProgressEnglish),
      progressTemplate(IDD_PROGRESS_ZH, BvUiLanguage::Chinese, dialog_texts::kProgressChinese),
      progressTemplate(IDD_PROGRESS_KO, BvUiLanguage::Korean, dialog_texts::kProgressKorean),
  };
}
