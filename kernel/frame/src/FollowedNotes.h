// Opening a drawing whose notes were saved under another of its file names.
#pragma once

#include <bvad/BvString.h>

class BvDbDatabase;

// For a titled drawing without a note folder: takes over the notes of a sibling note folder of
// the same fingerprint, moved when its drawing is gone and copied when the user says Yes to
// the question for a drawing still there, with one line about what came of it.
// noteFolder is the drawing's own, ending with the separator.
void FollowRenamedDrawingNotes(const BvDbDatabase& database, const BvString& noteFolder);
