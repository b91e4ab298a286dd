// The load and save commands and the note service's callbacks.
#include <frame/LoadSaveCommands.h>

#include "Texts.h"

#include <drawing/WorkingDatabase.h>
#include <hooks/NoteSaveDialogue.h>
#include <store/NoteStore.h>

#include <bvad/BvEdPrintf.h>

void LoadNotesCommand() { GetNoteStore().ReloadDrawingNotes(); }

namespace {

// A save that failed says why; the other outcomes have their callers' lines.
void printFailure(const SaveOutcome& outcome) {
  if (outcome.failed())
    bvutPrintf(L"%ls", outcome.FailureLine().c_str());
}

}  // namespace

void SaveNotesCommand() {
  bvutPrintf(L"%ls", frame_texts::kSavingNotes);
  const SaveOutcome outcome = GetNoteStore().SaveNotes(WorkingDatabase(), {}, AskingSaveOptions());
  bvutPrintf(L"%ls", outcome.written() ? frame_texts::kNotesSaved : frame_texts::kNotesNotSaved);
  printFailure(outcome);
}

bool LoadNotesCallback() { return GetNoteStore().LoadNotes({}); }

bool SaveNotesCallback() {
  const SaveOutcome outcome = GetNoteStore().SaveNotes(WorkingDatabase(), {}, AskingSaveOptions());
  printFailure(outcome);
  return outcome.written();
}
