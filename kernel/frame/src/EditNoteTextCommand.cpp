// QXNEDITT: the text of the note that the double-click left in g_editNoteId.
#include "CommandHandlers.h"

#include <dialogs/NoteTextEditing.h>
#include <frame/ModuleGlobals.h>

#include <noteobject/QXNoteText.h>

#include <bvad/BvDbOpen.h>

void EditNoteTextCommand() {
  // A null, erased or non-text id, or a note that cannot be opened for write, is left alone.
  BvDbObjectPointer<QXNoteText> note(g_editNoteId, BvDb::kForWrite);
  if (!note)
    return;
  [[maybe_unused]] const bool edited = EditNoteText(note.get());
}
