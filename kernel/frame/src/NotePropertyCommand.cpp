// QXNPROP: the display properties of notes already drawn, changed on the note property panel and
// given to every selected note at once.
#include "CommandHandlers.h"

#include "NoteStyleChange.h"
#include "Texts.h"

#include <creation/NoteProperties.h>

#include <bvad/BvEdPrintf.h>
#include <bvad/BvEdPrompt.h>
#include <bvad/BvEdSelection.h>

namespace {

// The notes of the pick-first set, or else of the user's selection.
BvArray<BvDbObjectId> notesToChange() {
  BvArray<BvDbObjectId> ids = bvedPickfirstIds();
  if (!ids.isEmpty()) {
    bvedClearPickfirst();
    return NotesAmong(ids);
  }
  if (bvedSelectObjects(ids, frame_texts::kSelectNotes) != RTNORM)
    return BvArray<BvDbObjectId>();
  return NotesAmong(ids);
}

// Enter takes the panel's values; Escape or another command leaves them. Anything typed asks
// again.
bool confirmed() {
  while (true) {
    BvString answer;
    if (bvedGetString(frame_texts::kApplyNoteProperties, answer) != RTNORM)
      return false;
    if (answer.empty())
      return true;
  }
}

}  // namespace

void ChangeNotePropertiesCommand() {
  const BvArray<BvDbObjectId> notes = notesToChange();
  if (notes.isEmpty())
    return;
  const SharedNoteProperties shared = SharedPropertiesOf(notes);
  if (shared.categories == 0) {
    bvutPrintf(L"%ls", frame_texts::kNoSharedNoteProperties);
    return;
  }
  NotePanelScope panel(shared.categories, shared.style);
  if (!confirmed())
    return;
  const NoteStyle chosen = NotePanelStyle(shared.categories, shared.style);
  panel.End();
  if (chosen != shared.style)
    ApplyChangedStyle(notes, shared.style, chosen);
}
