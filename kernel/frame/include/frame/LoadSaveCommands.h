// The commands that reload a drawing's notes from its data file and write them back, and the
// callbacks through which the host asks for the same.
#pragma once

#include <store/LoadOutcome.h>

#include <optional>

class BvDbDatabase;
class NoteStore;
struct ModuleContext;

// Loads the current drawing's notes into store in a 2D view, with a line before and the lines of
// its outcome after; none when the view is not 2D (no load runs).
[[nodiscard]] std::optional<LoadOutcome> ReloadDrawingNotes(NoteStore& store);

// QXNLOAD: reloads the current drawing's notes from its data file.
void LoadNotesCommand(const ModuleContext& context);
// QXNSAVE: writes the current drawing's notes to its data file, with a line before and after.
void SaveNotesCommand(const ModuleContext& context);

// The note service's load-notes and save-notes callbacks: the current drawing, true on success;
// they work with the frame's module context.
bool LoadNotesCallback();
bool SaveNotesCallback();
// The note service's notes-changed query: whether the drawing's notes differ from what its data
// file has from it.
bool NotesChangedQuery(BvDbDatabase* database);
