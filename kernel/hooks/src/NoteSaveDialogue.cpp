// The version question of a save, asked in a message box.
#include <hooks/NoteSaveDialogue.h>

#include "Texts.h"

#include <bvad/BvUiFrame.h>
#include <bvad/BvUiMessageBox.h>

bool ConfirmNoteUpgrade() {
  return bvuiMessageBox(kpsw_bvadMainWnd(), hook_texts::kUpgradeWarning, hook_texts::kNoticeTitle,
                        BvUiMessageButtons::OkCancel) == IDOK;
}

SaveOptions AskingSaveOptions(bool closing) { return {closing, &ConfirmNoteUpgrade}; }
