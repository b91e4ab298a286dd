// Basic types and result codes of the host's user interface.
#pragma once

#include <cstdint>

using UINT = unsigned int;

// Opaque window handle; null means no window.
using HWND = struct BvUiWindowHandle_*;

// Opaque handle of a module's resources (a module passes its own instance handle).
using HINSTANCE = struct BvUiModuleInstance_*;

// Results of message boxes and modal dialogs.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// Window message that asks a dialog to close, as its close box does.
inline constexpr UINT WM_CLOSE = 0x0010;
