// The handlers of the module's commands, as the command table registers them.
#pragma once

// QXNHIDE: makes every note of the current drawing invisible.
void HideAllNotesCommand();
// QXNSHOW: makes every note of the current drawing visible.
void ShowAllNotesCommand();
// QXNEDITT: edits the text of the text or leader note held in g_editNoteId.
void EditNoteTextCommand();
