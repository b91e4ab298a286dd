// Ids of the module's dialog templates and of their controls.
#pragma once

#include <bvad/BvUiTypes.h>

// The text edit dialog, one template per language; the module always uses the Korean one.
inline constexpr UINT IDD_NOTE_TEXT_EDIT_KO = 113;
inline constexpr UINT IDD_NOTE_TEXT_EDIT_ZH = 106;
inline constexpr UINT IDD_NOTE_TEXT_EDIT_EN = 107;
inline constexpr int IDC_NOTE_TEXT_EDIT = 1005;

// The dialog that asks which kind of object a mixed selection keeps; the module uses 1012,
// which is filed as Korean but carries the English texts.
inline constexpr UINT IDD_SELECT_ENTITY_KO = 1012;
inline constexpr UINT IDD_SELECT_ENTITY_ZH = 1007;
inline constexpr UINT IDD_SELECT_ENTITY_EN = 1011;
inline constexpr int IDC_SELECT_ENTITIES_ONLY = 1010;
inline constexpr int IDC_SELECT_NOTES_ONLY = 1009;
