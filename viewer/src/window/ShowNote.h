// Bringing a note into view from the Notes dock: its layout made current, the view zoomed to it
// and the note picked into the pick-first set, as a click on it would pick it.
#pragma once

#include <bvad/BvDbObjectId.h>

class DrawingCanvas;

enum class ShowNoteOutcome { Shown, Busy, NoteMissing };

// Only at the command prompt with no command running (a command holds its drawing and its view).
[[nodiscard]] ShowNoteOutcome showNote(BvDbObjectId note, DrawingCanvas& canvas);
