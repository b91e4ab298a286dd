// Ids of the module's dialog templates and of their controls.
#pragma once

#include <bvad/BvUiTypes.h>

// The text edit dialog, one template per language; the module always uses the Korean one.
inline constexpr UINT IDD_NOTE_TEXT_EDIT_KO = 113;
inline constexpr UINT IDD_NOTE_TEXT_EDIT_ZH = 106;
inline constexpr UINT IDD_NOTE_TEXT_EDIT_EN = 107;
inline constexpr int IDC_NOTE_TEXT_EDIT = 1005;

// The picture viewer, one template per language; the module always uses the Korean one.
inline constexpr UINT IDD_PICTURE_VIEWER_KO = 110;
inline constexpr UINT IDD_PICTURE_VIEWER_ZH = 101;
inline constexpr UINT IDD_PICTURE_VIEWER_EN = 109;
inline constexpr int IDC_PICTURE_COMMENT = 1001;
inline constexpr int IDC_PICTURE_THUMBNAILS = 1002;
inline constexpr int IDC_PICTURE_VIEW = 1003;

// The download progress dialog; the module always uses the English one.
inline constexpr UINT IDD_PROGRESS_EN = 2006;
inline constexpr UINT IDD_PROGRESS_ZH = 2004;
inline constexpr UINT IDD_PROGRESS_KO = 2005;
inline constexpr int IDC_PROGRESS_STATUS = 2007;
inline constexpr int IDC_PROGRESS_BAR = 2008;

// The voice player, one template per language; the module always uses the Korean one.
inline constexpr UINT IDD_VOICE_PLAYER_KO = 111;
inline constexpr UINT IDD_VOICE_PLAYER_ZH = 103;
inline constexpr UINT IDD_VOICE_PLAYER_EN = 108;
inline constexpr int IDC_VOICE_PLAYER = 1004;

// The video viewer, one template per language; the module always uses the Korean one.
inline constexpr UINT IDD_VIDEO_VIEWER_KO = 123;
inline constexpr UINT IDD_VIDEO_VIEWER_ZH = 121;
inline constexpr UINT IDD_VIDEO_VIEWER_EN = 122;
inline constexpr int IDC_VIDEO_THUMBNAILS = 2001;
inline constexpr int IDC_VIDEO_COMMENT = 2002;
inline constexpr int IDC_VIDEO_PLAYER = 2003;

// The dialog that asks which kind of object a mixed selection keeps; the module uses 1012,
// which is filed as Korean but carries the English texts.
inline constexpr UINT IDD_SELECT_ENTITY_KO = 1012;
inline constexpr UINT IDD_SELECT_ENTITY_ZH = 1007;
inline constexpr UINT IDD_SELECT_ENTITY_EN = 1011;
inline constexpr int IDC_SELECT_ENTITIES_ONLY = 1010;
inline constexpr int IDC_SELECT_NOTES_ONLY = 1009;
