// The version question of a save, asked in a message box, and the lines about its failure and
// its media notes.
#include <hooks/NoteSaveDialogue.h>

#include <store/SaveError.h>
#include <store/datafile/DataFile.h>
#include <store/record/TextEncoding.h>

#include "Texts.h"

#include <bvad/BvEdPrintf.h>
#include <bvad/BvUiFrame.h>
#include <bvad/BvUiMessageBox.h>

#include <cwchar>
#include <iterator>

// Only OK agrees; closing the box or cancelling counts as a refusal.
bool ConfirmNoteUpgrade() {
  return bvuiMessageBox(kpsw_bvadMainWnd(), hook_texts::kUpgradeWarning, hook_texts::kNoticeTitle,
                        BvUiMessageButtons::OkCancel) == IDOK;
}

bool ConfirmSetAsideUndecodable() {
  // The last part starts with a full stop, which ends the sentence made by the first two.
  const BvString question = BvString(hook_texts::kDataFileUnreadable) +
                            hook_texts::kUndecodableDataFile + hook_texts::kSetAsideQuestion;
  return bvuiMessageBox(kpsw_bvadMainWnd(), question, hook_texts::kNoticeTitle,
                        BvUiMessageButtons::YesNo) == IDYES;
}

// Nothing is asked here: the save receives both questions as function pointers. beginSave leaves
// closing at its default, beginDocClose passes true.
SaveOptions AskingSaveOptions(bool closing) {
  return {closing, &ConfirmNoteUpgrade, &ConfirmSetAsideUndecodable};
}

BvString NoteFileReasonText(const std::error_code& error) {
  // Error numbers mean something only within their category: a system error that shares its number
  // with a SaveError would otherwise get the wrong text.
  if (error.category() != SaveErrorCategory())
    return FromUtf8(error.message());
  switch (static_cast<SaveError>(error.value())) {
    case SaveError::kNoNoteService: return hook_texts::kNoNoteService;
    case SaveError::kEncodingFailed: return hook_texts::kEncodingFailed;
    case SaveError::kDataFileBusy: return hook_texts::kDataFileBusy;
    case SaveError::kNotARegularFile: return hook_texts::kNotARegularFile;
    case SaveError::kLockNotARegularFile: return hook_texts::kLockNotARegularFile;
    case SaveError::kDataFileTooLarge: {
      wchar_t text[128];
      // The cast matches the %llu of the format whatever integer type the limit has; even a
      // 20-digit limit fits in the 128 characters.
      std::swprintf(text, std::size(text), hook_texts::kDataFileTooLarge,
                    static_cast<unsigned long long>(MaxDataFileBytes()));
      return text;
    }
    case SaveError::kUndecodableDataFile:
      return BvString(hook_texts::kDataFileUnreadable) + hook_texts::kUndecodableDataFile;
  }
  // Reached by a value that matches none of the cases, since the switch has no default.
  return FromUtf8(error.message());
}

// Meant for a failed outcome: both save hooks test failed() before they call it.
BvString SaveFailureLine(const SaveOutcome& outcome) {
  return hook_texts::kNotesNotSavedBecause + NoteFileReasonText(outcome.error());
}

// The save hooks call this before they test for failure, so a failed save prints its notices too.
void PrintSaveNotices(const SaveOutcome& outcome) {
  if (!outcome.keptAside().empty())
    bvutPrintf(hook_texts::kUnreadableKeptAside, outcome.keptAside().c_str());
  for (const BvString& noteId : outcome.mediaWithoutFiles())
    bvutPrintf(hook_texts::kMediaFilesUnknown, noteId.c_str());
}
