// Whether a drawing holds notes that its data file does not have from it yet.
#pragma once

class BvDbDatabase;
class NoteStore;

// True when the drawing's notes differ from what store holds of its data file (the notes its
// last successful load placed or its last successful save wrote), compared note by note as a
// save compares them, whatever their order: a note added, removed or changed, and so also
// after a save that failed. A drawing that has loaded and saved nothing has changed notes when
// it has notes at all.
[[nodiscard]] bool NotesChangedSinceSaved(const NoteStore& store, BvDbDatabase* database);
