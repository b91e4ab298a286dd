// Loading a drawing's notes from its data file.
#pragma once

#include <store/LoadOutcome.h>

#include <bvad/BvString.h>

class NoteStore;

// Replaces every note of the working drawing by the notes of the data file (empty path: the
// current drawing's), and makes what the drawing now holds of the file its baseline in store.
// Not loaded when the file could not be read: the drawing then has no notes. Shows and prints
// nothing.
[[nodiscard]] LoadOutcome LoadNotes(NoteStore& store, const BvString& drawingPath);
