// The load and save commands and the note service's callbacks.
#include <frame/LoadSaveCommands.h>

#include "Texts.h"

#include <store/NoteStore.h>

#include <bvad/BvEdPrintf.h>

void LoadNotesCommand() { GetNoteStore().ReloadDrawingNotes(); }

void SaveNotesCommand() {
  bvutPrintf(L"%ls", frame_texts::kSavingNotes);
  const bool saved = GetNoteStore().SaveNotes({});
  bvutPrintf(L"%ls", saved ? frame_texts::kNotesSaved : frame_texts::kNotesNotSaved);
}

bool LoadNotesCallback() { return GetNoteStore().LoadNotes({}); }

bool SaveNotesCallback() { return GetNoteStore().SaveNotes({}); }
