// The shared parts of the module's dialog templates.
#include "DialogTemplateFrame.h"

#include "Texts.h"

// Gives the template builders their starting pieces: a frame that still has no items, and two
// ready-made items whose id and rectangle are all a viewer chooses. A builder takes the frame
// first and then assigns its items.
BvUiDialogTemplate DialogTemplateFrame(UINT id, BvUiLanguage language, const wchar_t* caption,
                                       BvUiDialogRect rect, std::uint32_t style) {
  BvUiDialogTemplate dialog;
  dialog.id = id;
  dialog.language = language;
  dialog.caption = caption;
  dialog.rect = rect;
  dialog.fontFace = dialog_texts::kDialogFont;
  dialog.fontPoints = dialog_texts::kDialogFontPoints;
  dialog.style = style;
  return dialog;
}

BvUiDialogItem MediaCommentBox(int id, BvUiDialogRect rect) {
  using namespace BvUiItemStyle;
  // Read-only, yet a tab stop with both scroll bars, so a long comment can still be reached and
  // read.
  return {id, BvUiControlClass::Edit, rect, L"",
          MultiLine | ReadOnly | WantReturn | NoHideSelection | AutoHScroll | AutoVScroll |
              HScroll | VScroll | Border | TabStop};
}

BvUiDialogItem MediaThumbnailStrip(int id, BvUiDialogRect rect) {
  using namespace BvUiItemStyle;
  // Single selection matches the viewers, which show one current entry at a time.
  return {id, BvUiControlClass::ListView, rect, L"",
          IconMode | SingleSelection | NoHideSelection | AlignLeft | Border | TabStop};
}
