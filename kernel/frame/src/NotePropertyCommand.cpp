// QXNPROP: the display properties of notes already drawn, changed on the note property panel and
// given to every selected note at once.
#include "CommandHandlers.h"

#include "Texts.h"

#include <creation/NoteProperties.h>
#include <drawing/NoteLayerLock.h>
#include <notekind/NoteKinds.h>
#include <notekind/NoteLinetypes.h>
#include <notekind/NoteStyleOnNote.h>

#include <noteobject/QXNoteBase.h>

#include <bvad/BvDbOpen.h>
#include <bvad/BvEdPrintf.h>
#include <bvad/BvEdPrompt.h>
#include <bvad/BvEdSelection.h>

#include <utility>

namespace {

// The notes among ids, in their order.
BvArray<BvDbObjectId> notesAmong(const BvArray<BvDbObjectId>& ids) {
  BvArray<BvDbObjectId> notes;
  for (const BvDbObjectId& id : ids) {
    const BvDbObjectPointer<QXNoteBase> note(id, BvDb::kForRead);
    if (note)
      notes.append(id);
  }
  return notes;
}

// The notes of the pick-first set, or else of the user's selection.
BvArray<BvDbObjectId> notesToChange() {
  BvArray<BvDbObjectId> ids = bvedPickfirstIds();
  if (!ids.isEmpty()) {
    bvedClearPickfirst();
    return notesAmong(ids);
  }
  if (bvedSelectObjects(ids, frame_texts::kSelectNotes) != RTNORM)
    return BvArray<BvDbObjectId>();
  return notesAmong(ids);
}

// What the panel shows for the notes: the categories every one of their kinds has, with the
// first note's values.
struct SharedProperties {
  int categories = 0;
  NoteStyle style;
};

SharedProperties sharedPropertiesOf(const BvArray<BvDbObjectId>& notes) {
  SharedProperties shared{~0, {}};
  bool first = true;
  for (const BvDbObjectId& id : notes) {
    const BvDbObjectPointer<QXNoteBase> note(id, BvDb::kForRead);
    if (!note)
      continue;
    const NoteKind* kind = FindNoteKindOf(*note);
    shared.categories &= kind != nullptr ? kind->panelCategories : 0;
    if (std::exchange(first, false))
      shared.style = ReadNoteStyle(*note);
  }
  return shared;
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

// The note's style with the members the user changed from shown to chosen.
NoteStyle withChanges(NoteStyle style, const NoteStyle& shown, const NoteStyle& chosen) {
  if (chosen.linetype != shown.linetype)
    style.linetype = chosen.linetype;
  if (chosen.lineWeight != shown.lineWeight)
    style.lineWeight = chosen.lineWeight;
  if (chosen.color != shown.color)
    style.color = chosen.color;
  if ((chosen.drawBackground != 0) != (shown.drawBackground != 0))
    style.drawBackground = chosen.drawBackground;
  if (chosen.backgroundColor != shown.backgroundColor)
    style.backgroundColor = chosen.backgroundColor;
  if (chosen.textColor != shown.textColor)
    style.textColor = chosen.textColor;
  return style;
}

void applyChanges(const BvArray<BvDbObjectId>& notes, const NoteStyle& shown,
                  const NoteStyle& chosen) {
  const NoteLayerUnlock unlocked;
  NoteLinetypes linetypes;
  for (const BvDbObjectId& id : notes) {
    BvDbObjectPointer<QXNoteBase> note(id, BvDb::kForWrite);
    if (note)
      ApplyNoteStyle(withChanges(ReadNoteStyle(*note), shown, chosen), *note, linetypes);
  }
}

}  // namespace

void ChangeNotePropertiesCommand() {
  const BvArray<BvDbObjectId> notes = notesToChange();
  if (notes.isEmpty())
    return;
  const SharedProperties shared = sharedPropertiesOf(notes);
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
    applyChanges(notes, shared.style, chosen);
}
