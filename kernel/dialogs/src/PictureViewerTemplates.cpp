// The picture viewer's templates: the large view, the comment box under it and the thumbnail
// strip at the bottom, in a resizable dialog.
#include "PictureViewerTemplates.h"

#include "DialogTemplateFrame.h"
#include "Texts.h"

#include <dialogs/DialogResourceIds.h>

namespace {

BvUiDialogTemplate pictureViewerTemplate(UINT id, BvUiLanguage language, const wchar_t* caption) {
  using namespace BvUiItemStyle;
  // The sizing border and maximize box let the user resize the dialog, which
  // DlgPictureViewer::OnSize answers by moving the three controls.
  BvUiDialogTemplate dialog =
      DialogTemplateFrame(id, language, caption, {0, 0, 337, 219},
                          BvUiDialogStyle::Caption | BvUiDialogStyle::SystemMenu |
                              BvUiDialogStyle::SizingBorder | BvUiDialogStyle::MaximizeBox);
  // Margins are 7 on all sides (7 + 323 + 7 = 337) with gaps of 2 between the items: the view ends
  // at 115, the box runs from 117 to 161 and the strip from 163 to 212 of 219.
  dialog.items = {
      {IDC_PICTURE_VIEW, BvUiControlClass::Static, {7, 7, 323, 108}, L"", Border},
      MediaCommentBox(IDC_PICTURE_COMMENT, {7, 117, 323, 44}),
      MediaThumbnailStrip(IDC_PICTURE_THUMBNAILS, {7, 163, 323, 49}),
  };
  return dialog;
}

}  // namespace

// The languages differ in id and caption only, so the control ids bound in DoDataExchange exist in
// each.
std::vector<BvUiDialogTemplate> PictureViewerTemplates() {
  return {
      pictureViewerTemplate(IDD_PICTURE_VIEWER_KO, BvUiLanguage::Korean,
                            dialog_texts::kPictureViewerKorean),
      pictureViewerTemplate(IDD_PICTURE_VIEWER_ZH, BvUiLanguage::Chinese,
                            dialog_texts::kPictureViewerChinese),
      pictureViewerTemplate(IDD_PICTURE_VIEWER_EN, BvUiLanguage::English,
                            dialog_texts::kPictureViewerEnglish),
  };
}
