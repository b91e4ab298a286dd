// The video viewer's templates: the player, the comment box under it and the cover strip at the
// bottom, in a fixed-size dialog centred on the screen.
#include "VideoViewerTemplates.h"

#include "DialogTemplateFrame.h"
#include "MediaPlayerProperties.h"
#include "Texts.h"

#include <dialogs/DialogResourceIds.h>

namespace {

// Builds the viewer's template once per language from a single helper, in which only the id, the
// language and the caption vary. The helper lays out the three controls and then attaches the
// player's settings to the player control through its id.
BvUiDialogTemplate videoViewerTemplate(UINT id, BvUiLanguage language, const wchar_t* caption) {
  using namespace BvUiItemStyle;
  BvUiDialogTemplate dialog =
      DialogTemplateFrame(id, language, caption, {0, 0, 569, 452},
                          BvUiDialogStyle::Caption | BvUiDialogStyle::SystemMenu |
                              BvUiDialogStyle::ModalFrame | BvUiDialogStyle::CenterOnScreen);
  // The rows are stacked with gaps of 8 units: the player ends at 6 + 329 = 335 and the comment
  // box starts at 343; that ends at 387 and the strip starts at 395, ending at 444 in a height of
  // 452. Changing one height means moving what lies below it.
  dialog.items = {
      {IDC_VIDEO_PLAYER, BvUiControlClass::MediaPlayer, {8, 6, 553, 329}, L"", TabStop},
      MediaCommentBox(IDC_VIDEO_COMMENT, {8, 343, 553, 44}),
      MediaThumbnailStrip(IDC_VIDEO_THUMBNAILS, {8, 395, 553, 49}),
  };
  // The settings are tied to the control by id, so this id must match the player item's id above.
  dialog.playerProperties = {{IDC_VIDEO_PLAYER, NotePlayerProperties(false, 7832, 2196)}};
  return dialog;
}

}  // namespace

std::vector<BvUiDialogTemplate> VideoViewerTemplates() {
  return {
      videoViewerTemplate(IDD_VIDEO_VIEWER_KO, BvUiLanguage::Korean,
                          dialog_texts::kVideoViewerKorean),
      videoViewerTemplate(IDD_VIDEO_VIEWER_ZH, BvUiLanguage::Chinese,
                          dialog_texts::kVideoViewerChinese),
      videoViewerTemplate(IDD_VIDEO_VIEWER_EN, BvUiLanguage::English,
                          dialog_texts::kVideoViewerEnglish),
  };
}
