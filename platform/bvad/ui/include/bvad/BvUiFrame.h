// The host's main frame window and the start-up call of modules that use the host's user interface.
#pragma once

#include <bvad/BvUiTypes.h>
#include <bvad/BvUiWnd.h>

class QWidget;

// The host's main frame window object: the viewer's main window when it has set one, otherwise
// a hidden top-level widget (headless mode). Null before a QApplication exists.
[[nodiscard]] CBvUiWnd* bvedGetBvadFrame();
// The window handle of the main frame.
[[nodiscard]] HWND kpsw_bvadMainWnd();

// Called by the viewer's window mode with its main window; null returns to the hidden frame.
void bvuiSetMainWidget(QWidget* mainWindow);
// True while the viewer shows its main window (not at a terminal, in a script or headless).
[[nodiscard]] bool bvuiHasMainWindow();

// Called by a module when it is loaded; calling it again is harmless.
void InitBvUiDLL();
