// The test module's message box, dialog and note service callbacks (group "VIEWERTEST"):
//   TBOX     shows an OK/Cancel message box and prints the answer.
//   TTHREAD  shows an OK/Cancel message box from a worker thread (it appears once the
//            user-interface thread runs its event loop) and prints the answer.
//   TDIALOG  runs a dialog with an edit box (1005), OK and Cancel and prints its result and text.
#pragma once

namespace testmodule {
void addDialogResources();
void removeDialogResources();
void runMessageBox();
void runDialog();
void runThreadMessageBox();
// Waits for the worker thread of TTHREAD.
void joinThreads();
// Load and save callbacks of the note service that print that they ran.
void addNotesCallbacks();
}  // namespace testmodule
