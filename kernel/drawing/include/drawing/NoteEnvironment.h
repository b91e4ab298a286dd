// The note environment of the host's working drawing: linetypes, note text style, note layer.
#pragma once

#include <bvad/BvDbObjectId.h>
#include <bvad/BvString.h>

// Prepares the working drawing for notes, reporting each step on the command line: loads the
// note linetypes, creates the note text style or chooses its font again, and creates the note
// layer when it is missing. Nothing happens without a working drawing.
void InitNoteEnvironment();

// The note text style of the working drawing, created when missing; the null id when the text
// style table cannot be opened or the new style cannot be added.
[[nodiscard]] BvDbObjectId GetNoteTextStyle();

// The TrueType face configured in "bvad.ini" beside the module's own file (section
// "DEFAULTFONTNAMES", key "ttfName"); empty when there is none.
[[nodiscard]] BvString GetIniTrueTypeFontName();
