// Showing and hiding notes.
#pragma once

#include <bvad/BvArray.h>
#include <bvad/BvDb.h>
#include <bvad/BvDbObjectId.h>

class BvDbDatabase;

// Gives each note (sub-entities included) that visibility, from the last note to the first; a
// note that cannot be opened for write (on a locked layer, for example) keeps its visibility.
void SetNotesVisibility(const BvArray<BvDbObjectId>& notes, BvDb::Visibility visibility);
// The same for every note of the drawing, in the same order: the last note of the last block
// first, that is the notes CollectNotes gives, from the last to the first, each in one visit.
void SetAllNotesVisibility(BvDbDatabase* database, BvDb::Visibility visibility);
