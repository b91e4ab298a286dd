// The handlers of the module's commands, as the command table registers them; those that work
// with the note store get it from the module context.
#pragma once

struct ModuleContext;

// The creation commands QXNZX, QXNJT, QXNSHX, QXNYUNX, QXNJX, QXNTY, QXNWZ and QXNYINX: line,
// arrow, free-hand, cloud, rectangle, ellipse, text and leader notes, one after another.
void CreateLineNotesCommand(const ModuleContext& context);
void CreateArrowNotesCommand(const ModuleContext& context);
void CreateHandDrawNotesCommand(const ModuleContext& context);
void CreateCloudNotesCommand(const ModuleContext& context);
void CreateRectangleNotesCommand(const ModuleContext& context);
void CreateEllipseNotesCommand(const ModuleContext& context);
void CreateTextNotesCommand(const ModuleContext& context);
void CreateLeaderNotesCommand(const ModuleContext& context);
// QXNHIDE: makes every note of the current drawing invisible, and its notes hidden there.
void HideAllNotesCommand(const ModuleContext& context);
// QXNSHOW: makes every note of the current drawing visible, and its notes shown there.
void ShowAllNotesCommand(const ModuleContext& context);
// QXNEDITT: edits the text of the text or leader note held in g_editNoteId.
void EditNoteTextCommand();
// QXNPROP: gives the notes of the pick-first set (or of a selection) the properties changed on
// the note property panel, which shows the categories they share with the first note's values.
void ChangeNotePropertiesCommand();
// QXNSTATUS: gives the notes of the pick-first set (or of a selection) the status typed.
void ChangeReviewStatusCommand();
// QXNREPLY: adds the reply typed (in a window in the text dialog) to the one note selected.
void ReplyToNoteCommand();
// QXNLIST: lists the notes of the current drawing that pass the filter typed.
void ListNotesCommand();
