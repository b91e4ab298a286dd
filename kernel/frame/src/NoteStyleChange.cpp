// The shared properties of notes, and the changed members given to each note.
#include "NoteStyleChange.h"

#include <drawing/NoteLayerLock.h>
#include <notekind/NoteKinds.h>
#include <notekind/NoteLinetypes.h>
#include <notekind/NoteStyleOnNote.h>

#include <noteobject/QXNoteBase.h>

#include <bvad/BvDbOpen.h>

#include <utility>

namespace {

// The note's style with the members the user changed from shown to chosen.
NoteStyle withChanges(NoteStyle style, const NoteStyle& shown, const NoteStyle& chosen) {
  // Each member is compared with what the panel showed, not with the note's own value. If the
  // panel shows the first note's red and the user changes only the line weight, a blue second note
  // gets the new weight and stays blue.
  if (chosen.linetype != shown.linetype)
    style.linetype = chosen.linetype;
  if (chosen.lineWeight != shown.lineWeight)
    style.lineWeight = chosen.lineWeight;
  if (chosen.color != shown.color)
    style.color = chosen.color;
  // Compared as on or off, so 1 and 2 count as the same setting and bring no change.
  if ((chosen.drawBackground != 0) != (shown.drawBackground != 0))
    style.drawBackground = chosen.drawBackground;
  if (chosen.backgroundColor != shown.backgroundColor)
    style.backgroundColor = chosen.backgroundColor;
  if (chosen.textColor != shown.textColor)
    style.textColor = chosen.textColor;
  return style;
}

}  // namespace

// Opening an ID as QXNoteBase is the test for a note: other objects, and notes that cannot be
// opened, drop out. Duplicates are kept.
BvArray<BvDbObjectId> NotesAmong(const BvArray<BvDbObjectId>& ids) {
  BvArray<BvDbObjectId> notes;
  for (const BvDbObjectId& id : ids) {
    const BvDbObjectPointer<QXNoteBase> note(id, BvDb::kForRead);
    if (note)
      notes.append(id);
  }
  return notes;
}

SharedNoteProperties SharedPropertiesOf(const BvArray<BvDbObjectId>& notes) {
  // All bits set is the neutral start for the AND below: kinds with the bits 0111 and 0101 leave
  // 0101. One note of an unknown kind brings the result to 0.
  SharedNoteProperties shared{~0, {}};
  bool first = true;
  for (const BvDbObjectId& id : notes) {
    const BvDbObjectPointer<QXNoteBase> note(id, BvDb::kForRead);
    if (!note)
      continue;
    const NoteKind* kind = FindNoteKindOf(*note);
    shared.categories &= kind != nullptr ? kind->panelCategories : 0;
    // True only for the first note that could be opened, which need not be the first ID.
    if (std::exchange(first, false))
      shared.style = ReadNoteStyle(*note);
  }
  // When no note could be opened the categories still have all bits set; 0 tells
  // ChangeNotePropertiesCommand() that there is nothing to show.
  if (first)
    shared.categories = 0;
  return shared;
}

void ApplyChangedStyle(const BvArray<BvDbObjectId>& notes, const NoteStyle& shown,
                       const NoteStyle& chosen) {
  // Declared outside the loop, so the layer stays unlocked until the last note has been changed
  // and closed.
  const NoteLayerUnlock unlocked;
  NoteLinetypes linetypes;
  for (const BvDbObjectId& id : notes) {
    BvDbObjectPointer<QXNoteBase> note(id, BvDb::kForWrite);
    if (note)
      ApplyNoteStyle(withChanges(ReadNoteStyle(*note), shown, chosen), *note, linetypes);
  }
}
