// Showing and hiding notes.
#pragma once

#include <bvad/BvArray.h>
#include <bvad/BvDb.h>
#include <bvad/BvDbObjectId.h>

// Gives each note (sub-entities included) that visibility, from the last note to the first; a
// note that cannot be opened for write (on a locked layer, for example) keeps its visibility.
void SetNotesVisibility(const BvArray<BvDbObjectId>& notes, BvDb::Visibility visibility);
