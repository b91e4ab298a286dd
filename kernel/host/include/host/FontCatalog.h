// Which fonts the system has.
#pragma once

#include <bvad/BvString.h>

// True when the system's font configuration knows a font family of exactly this name (letter
// case and blanks count).
[[nodiscard]] bool IsFontInstalled(const BvString& faceName);
