// Mouse hooks: procedures that see every mouse button event the editor's input dispatcher
// processes.
#pragma once

#include <bvad/BvGePoint3d.h>

// Button message codes.
inline constexpr unsigned int kBvEdLeftButtonDown = 0x0201;
inline constexpr unsigned int kBvEdLeftButtonUp = 0x0202;

// Receives the message code and the point in world coordinates. A hook may remove itself.
using BvEdMouseHookProc = void (*)(unsigned int message, const BvGePoint3d& worldPoint);

// Installing a procedure twice installs it once; false for null.
bool bvedInstallMouseHook(BvEdMouseHookProc procedure);
// False when it was not installed.
bool bvedRemoveMouseHook(BvEdMouseHookProc procedure);
