// Ids of the module's dialog templates and of their controls.
#pragma once

#include <bvad/BvUiTypes.h>

// The text edit dialog, one template per language; the module always uses the Korean one.
inline constexpr UINT IDD_NOTE_TEXT_EDIT_KO = 113;
inline constexpr UINT IDD_NOTE_TEXT_EDIT_ZH = 106;
inline constexpr UINT IDD_NOTE_TEXT_EDIT_EN = 107;
inline constexpr int IDC_NOTE_TEXT_EDIT = 1005;
