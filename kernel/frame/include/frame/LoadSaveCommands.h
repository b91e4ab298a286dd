// The commands that reload a drawing's notes from its data file and write them back, and the
// callbacks through which the host asks for the same.
#pragma once

// QXNLOAD: reloads the current drawing's notes from its data file.
void LoadNotesCommand();
// QXNSAVE: writes the current drawing's notes to its data file, with a line before and after.
void SaveNotesCommand();

// The note service's load-notes and save-notes callbacks: the current drawing, true on success.
bool LoadNotesCallback();
bool SaveNotesCallback();
