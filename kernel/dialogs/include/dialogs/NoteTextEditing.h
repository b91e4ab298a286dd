// Editing the text of a text or leader note in the text edit dialog.
#pragma once

#include <bvad/BvString.h>

class QXNoteText;

// Runs the text edit dialog on text (a reply, for one), under its own caption unless caption is
// empty. True when the user confirmed, text then holding the confirmed text; false otherwise,
// text unchanged.
[[nodiscard]] bool EditTextInDialog(BvString& text, const BvString& caption = {});

// Runs the text edit dialog on the note's text. True when the user confirmed and the note,
// open for write, now holds the confirmed text (which may be empty); false otherwise, the note
// unchanged. A null note gives false without a dialog; a note whose text is longer than the
// dialog takes gives false with one line and no dialog.
[[nodiscard]] bool EditNoteText(QXNoteText* note);
