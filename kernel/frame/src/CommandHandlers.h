// The handlers of the module's commands, as the command table registers them.
#pragma once

// The creation commands QXNZX, QXNJT, QXNSHX, QXNYUNX, QXNJX, QXNTY, QXNWZ and QXNYINX: line,
// arrow, free-hand, cloud, rectangle, ellipse, text and leader notes, one after another.
void CreateLineNotesCommand();
void CreateArrowNotesCommand();
void CreateHandDrawNotesCommand();
void CreateCloudNotesCommand();
void CreateRectangleNotesCommand();
void CreateEllipseNotesCommand();
void CreateTextNotesCommand();
void CreateLeaderNotesCommand();
// QXNHIDE: makes every note of the current drawing invisible.
void HideAllNotesCommand();
// QXNSHOW: makes every note of the current drawing visible.
void ShowAllNotesCommand();
// QXNEDITT: edits the text of the text or leader note held in g_editNoteId.
void EditNoteTextCommand();
