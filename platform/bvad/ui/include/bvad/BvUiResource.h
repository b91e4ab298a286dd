// Dialog resources: templates that modules register under their resource handle, and the
// framework's current resource handle through which dialogs find their templates.
#pragma once

#include <bvad/BvString.h>
#include <bvad/BvUiTypes.h>

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

enum class BvUiLanguage { Neutral, Chinese, English, Korean };

enum class BvUiControlClass { Edit, Button, Static, ListView, Progress, Custom, MediaPlayer };

// Style flags of a dialog template.
namespace BvUiDialogStyle {
inline constexpr std::uint32_t Caption = 1u << 0;       // without it the window has no title bar
inline constexpr std::uint32_t SystemMenu = 1u << 1;    // gives the close box
inline constexpr std::uint32_t ModalFrame = 1u << 2;    // Qt's dialog frame already
inline constexpr std::uint32_t SizingBorder = 1u << 3;  // resizable; template size is the minimum
inline constexpr std::uint32_t MaximizeBox = 1u << 4;
inline constexpr std::uint32_t CenterOnScreen = 1u << 5;
}  // namespace BvUiDialogStyle

// Style flags of a dialog item.
namespace BvUiItemStyle {
inline constexpr std::uint32_t TabStop = 1u << 0;
inline constexpr std::uint32_t Border = 1u << 1;
inline constexpr std::uint32_t MultiLine = 1u << 2;    // edit
inline constexpr std::uint32_t WantReturn = 1u << 3;   // edit: Return inserts a line break
inline constexpr std::uint32_t AutoVScroll = 1u << 4;  // edit
inline constexpr std::uint32_t AutoHScroll =
    1u << 5;  // edit: without it lines wrap at the box's width
inline constexpr std::uint32_t VScroll = 1u << 6;
inline constexpr std::uint32_t HScroll = 1u << 7;
inline constexpr std::uint32_t ReadOnly = 1u << 8;          // edit
inline constexpr std::uint32_t NoHideSelection = 1u << 9;   // edit, list view; Qt's look already
inline constexpr std::uint32_t DefaultButton = 1u << 10;    // button: Return triggers it
inline constexpr std::uint32_t WordEllipsis = 1u << 11;     // static: cut with an ellipsis
inline constexpr std::uint32_t IconMode = 1u << 12;         // list view
inline constexpr std::uint32_t SingleSelection = 1u << 13;  // list view
inline constexpr std::uint32_t AlignLeft = 1u << 14;  // list view: icons in one row from the left
inline constexpr std::uint32_t Smooth = 1u << 15;     // progress bar; Qt's look already
}  // namespace BvUiItemStyle

// Control id of items that need none (labels).
inline constexpr int BVUI_NO_CONTROL_ID = -1;

// Position and size in dialog units.
struct BvUiDialogRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// The initial properties of a media player item, stored with its template.
struct BvUiMediaPlayerProperties {
  BvString url;  // played at once when autoStart is set
  double rate = 1.0;
  int balance = 0;
  double currentPosition = 0.0;
  BvString defaultFrame;
  int playCount = 1;
  bool autoStart = true;
  int currentMarker = 0;
  bool invokeURLs = true;
  BvString baseURL;
  int volume = 50;  // 0 to 100
  bool mute = false;
  BvString uiMode = L"full";  // "full": picture and controls; "none": the picture only
  bool stretchToFit = false;
  bool windowlessVideo = false;
  bool enabled = true;
  bool enableContextMenu = true;
  bool fullScreen = false;
  BvString samiStyle;
  BvString samiLang;
  BvString samiFilename;
  BvString captioningID;
  bool enableErrorDialogs = false;  // a failed medium shows a message box when set
  int extentWidth = 0;              // hundredths of a millimetre
  int extentHeight = 0;
};

struct BvUiDialogItem {
  int id = BVUI_NO_CONTROL_ID;
  BvUiControlClass controlClass = BvUiControlClass::Static;
  BvUiDialogRect rect;
  BvString text;
  std::uint32_t style = 0;
};

struct BvUiDialogTemplate {
  UINT id = 0;
  BvUiLanguage language = BvUiLanguage::Neutral;
  BvString caption;
  BvUiDialogRect rect;  // the client area
  BvString fontFace;
  int fontPoints = 8;
  std::uint32_t style = 0;
  std::vector<BvUiDialogItem> items;
  // The initialisation data of the media player items, by control id; a player without an
  // entry starts with the defaults.
  std::map<int, BvUiMediaPlayerProperties> playerProperties;
};

// Registers the dialog templates of a module under its resource handle, replacing any it had.
void bvuiRegisterResources(HINSTANCE handle, std::vector<BvUiDialogTemplate> templates);
// Withdraws the templates of a module (when it is unloaded).
void bvuiUnregisterResources(HINSTANCE handle);

// The template with this id among the resources of the handle (the first registered one when
// several languages share the id); none when the handle has none.
[[nodiscard]] std::optional<BvUiDialogTemplate> bvuiFindDialogTemplate(HINSTANCE handle, UINT id);

// The framework's current resource handle, through which dialogs without an explicit resource
// instance find their template. A module switches it to its own handle with a scope object.
[[nodiscard]] HINSTANCE bvuiCurrentResourceHandle();
void bvuiSetCurrentResourceHandle(HINSTANCE handle);
