// The version question of a save, asked in a message box, and the lines about its failure and
// its media notes.
#include <hooks/NoteSaveDialogue.h>

#include "Texts.h"

#include <bvad/BvEdPrintf.h>
#include <bvad/BvUiFrame.h>
#include <bvad/BvUiMessageBox.h>

bool ConfirmNoteUpgrade() {
  return bvuiMessageBox(kpsw_bvadMainWnd(), hook_texts::kUpgradeWarning, hook_texts::kNoticeTitle,
                        BvUiMessageButtons::OkCancel) == IDOK;
}

SaveOptions AskingSaveOptions(bool closing) { return {closing, &ConfirmNoteUpgrade}; }

BvString SaveFailureLine(const SaveOutcome& outcome) {
  return hook_texts::kNotesNotSavedBecause + outcome.reason();
}

void PrintMediaWithoutFiles(const SaveOutcome& outcome) {
  for (const BvString& noteId : outcome.mediaWithoutFiles())
    bvutPrintf(hook_texts::kMediaFilesUnknown, noteId.c_str());
}
