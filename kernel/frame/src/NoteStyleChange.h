// Changing the style of notes already drawn: what the panel shows for a set of notes, and the
// members the user changed given to each of them.
#pragma once

#include <notekind/NoteStyle.h>

#include <bvad/BvArray.h>
#include <bvad/BvDbObjectId.h>

// The notes among ids, in their order.
[[nodiscard]] BvArray<BvDbObjectId> NotesAmong(const BvArray<BvDbObjectId>& ids);

// What the panel shows for notes: the categories (CQxNotePropertyPanel::Category bits) that
// every one of their kinds has, with the first note's values.
struct SharedNoteProperties {
  int categories = 0;
  NoteStyle style;
};
[[nodiscard]] SharedNoteProperties SharedPropertiesOf(const BvArray<BvDbObjectId>& notes);

// Gives each note the members of chosen that differ from shown; its other members stay its own.
// The note layer is unlocked for the moment.
void ApplyChangedStyle(const BvArray<BvDbObjectId>& notes, const NoteStyle& shown,
                       const NoteStyle& chosen);
