// The ID a new note receives.
#pragma once

#include <bvad/BvString.h>

class NoteStore;

// One more than the highest ID value among the notes of the working drawing and the highest
// note ID store has met in data files, as decimal text. A drawing whose changes the module
// follows keeps its ID values in an index; any other is read note by note.
[[nodiscard]] BvString NextNoteId(NoteStore& store);
