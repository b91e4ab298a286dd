// The load and save commands and the note service's callbacks.
#include <frame/LoadSaveCommands.h>

#include "Texts.h"

#include <drawing/WorkingDatabase.h>
#include <frame/ModuleGlobals.h>
#include <hooks/NoteSaveDialogue.h>
#include <hooks/UnreadableNotes.h>
#include <host/ModuleFault.h>
#include <store/NoteStore.h>
#include <store/datafile/DataFile.h>
#include <store/identity/NoteFolderIdentity.h>
#include <store/load/NoteLoad.h>
#include <store/save/NoteSave.h>
#include <store/save/UnsavedNotes.h>

#include <noteobject/NoteViewFunctions.h>

#include <bvad/BvDbUndo.h>
#include <bvad/BvEdPrintf.h>

std::optional<LoadOutcome> ReloadDrawingNotes(NoteStore& store) {
  if (Is2DView() == 0)
    return std::nullopt;
  bvutPrintf(L"%ls", frame_texts::kLoadingNotes);
  const LoadOutcome outcome = LoadNotes(store, {});
  // The notes the load replaced are gone from the baseline: nothing before it can be undone.
  bvdbClearUndo(WorkingDatabase());
  bvutPrintf(L"%ls",
             outcome.loaded ? frame_texts::kNotesRefreshed : frame_texts::kNotesNotRefreshed);
  if (const BvString reason = UnreadableNotesLine(outcome); !reason.empty())
    bvutPrintf(L"%ls", reason.c_str());
  if (outcome.loaded && outcome.skippedElements > 0)
    bvutPrintf(frame_texts::kSkippedElements, outcome.skippedElements);
  if (outcome.tooLargeFileSize > 0)
    bvutPrintf(frame_texts::kDataFileTooLarge,
               static_cast<unsigned long long>(outcome.tooLargeFileSize),
               static_cast<unsigned long long>(MaxDataFileBytes()));
  return outcome;
}

void LoadNotesCommand(const ModuleContext& context) { (void)ReloadDrawingNotes(context.store); }

namespace {

// A save that failed says why; the other outcomes have their callers' lines.
void printFailure(const SaveOutcome& outcome) {
  if (outcome.failed())
    bvutPrintf(L"%ls", SaveFailureLine(outcome).c_str());
}

}  // namespace

void SaveNotesCommand(const ModuleContext& context) {
  bvutPrintf(L"%ls", frame_texts::kSavingNotes);
  const SaveOutcome outcome = SaveNotes(context.store, WorkingDatabase(), {}, AskingSaveOptions());
  KeepNoteFolderIdentityAfter(outcome, *WorkingDatabase());
  PrintSaveNotices(outcome);
  // A file that already holds what the drawing holds is as up to date as a written one.
  const bool upToDate = outcome.written() || outcome.kind() == SaveOutcome::Kind::kUnchanged;
  bvutPrintf(L"%ls", upToDate ? frame_texts::kNotesSaved : frame_texts::kNotesNotSaved);
  printFailure(outcome);
}

bool LoadNotesCallback() { return LoadNotes(g_moduleContext.store, {}).loaded; }

bool NotesChangedQuery(BvDbDatabase* database) {
  bool changed = false;
  RunGuarded("asking whether the notes changed",
             [&] { changed = NotesChangedSinceSaved(g_moduleContext.store, database); });
  return changed;
}

bool SaveNotesCallback() {
  const SaveOutcome outcome =
      SaveNotes(g_moduleContext.store, WorkingDatabase(), {}, AskingSaveOptions());
  KeepNoteFolderIdentityAfter(outcome, *WorkingDatabase());
  PrintSaveNotices(outcome);
  printFailure(outcome);
  return outcome.written();
}
