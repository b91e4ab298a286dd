// Whether the display the environment names can be reached, before Qt is asked to use it (its
// platform plug-in aborts the process when it cannot).
#pragma once

#include <string>

// Empty when the display can be used (or a Wayland display is named, which is left to Qt);
// otherwise the one line that says why not.
[[nodiscard]] std::string unreachableDisplayReason();

// True when the Qt application runs on a real display (not on its offscreen platform).
[[nodiscard]] bool qtRunsOnDisplay();
