// The test module's message box, dialog and note service callbacks (group "VIEWERTEST"):
//   TBOX     shows an OK/Cancel message box and prints the answer.
//   TDIALOG  runs a dialog with an edit box (1005), OK and Cancel and prints its result and text.
#pragma once

namespace testmodule {
void addDialogResources();
void removeDialogResources();
void runMessageBox();
void runDialog();
// Load and save callbacks of the note service that print that they ran.
void addNotesCallbacks();
}  // namespace testmodule
