// Opening a drawing whose notes were saved under another of its file names.
#pragma once

class BvDbDatabase;

// For a titled drawing without a note folder: takes over the notes of a sibling note folder of
// the same fingerprint, moved when its drawing is gone and copied when the user says Yes to
// the question for a drawing still there, with one line about what came of it.
void FollowRenamedDrawingNotes(const BvDbDatabase& database);
// After the load: the line that the drawing changed since its notes were last saved, when it
// did.
void TellDrawingChangedSinceNotesSaved(const BvDbDatabase& database);
