// The picture and video viewers' templates in every language: a read-only comment box and a
// strip of thumbnails of which one is chosen at a time.
#include <dialogs/DialogResourceIds.h>
#include <dialogs/ModuleDialogTemplates.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// Checks six viewer templates, two viewers in three languages, without opening a dialog. The test
// finds a template by its id in the module's list, then uses itemOf to find the comment box and
// the thumbnail strip by control id, and has to test their style bits. itemOf returns a pointer
// into the template it was given, or null when the id is absent, so the template must outlive the
// result.
const BvUiDialogItem* itemOf(const BvUiDialogTemplate& dialog, int id) {
  const auto found = std::find_if(dialog.items.begin(), dialog.items.end(),
                                  [id](const BvUiDialogItem& item) { return item.id == id; });
  return found != dialog.items.end() ? &*found : nullptr;
}

// Comparing with the whole mask demands all of its bits. For a mask of 5 and a style of 4 the AND
// gives 4, so the answer is false, where a test against zero would pass.
bool has(const BvUiDialogItem& item, std::uint32_t style) { return (item.style & style) == style; }

TEST(MediaViewerTemplatesTest, CommentsAreReadOnlyAndOneThumbnailIsChosenAtATime) {
  const struct {
    UINT dialog;
    int comment;
    int thumbnails;
  } viewers[] = {
      {IDD_PICTURE_VIEWER_KO, IDC_PICTURE_COMMENT, IDC_PICTURE_THUMBNAILS},
      {IDD_PICTURE_VIEWER_ZH, IDC_PICTURE_COMMENT, IDC_PICTURE_THUMBNAILS},
      {IDD_PICTURE_VIEWER_EN, IDC_PICTURE_COMMENT, IDC_PICTURE_THUMBNAILS},
      {IDD_VIDEO_VIEWER_KO, IDC_VIDEO_COMMENT, IDC_VIDEO_THUMBNAILS},
      {IDD_VIDEO_VIEWER_ZH, IDC_VIDEO_COMMENT, IDC_VIDEO_THUMBNAILS},
      {IDD_VIDEO_VIEWER_EN, IDC_VIDEO_COMMENT, IDC_VIDEO_THUMBNAILS},
  };
  // Kept in a named vector because the iterator and item pointers in the loop refer into it.
  const std::vector<BvUiDialogTemplate> templates = ModuleDialogTemplates();
  for (const auto& viewer : viewers) {
    const auto dialog =
        std::find_if(templates.begin(), templates.end(),
                     [&viewer](const BvUiDialogTemplate& t) { return t.id == viewer.dialog; });
    // A fatal check, since the iterator is dereferenced next and the end iterator must not be.
    ASSERT_NE(dialog, templates.end()) << viewer.dialog;
    EXPECT_EQ(dialog->fontFace, L"MS Shell Dlg") << viewer.dialog;
    const BvUiDialogItem* comment = itemOf(*dialog, viewer.comment);
    ASSERT_NE(comment, nullptr) << viewer.dialog;
    EXPECT_EQ(comment->controlClass, BvUiControlClass::Edit);
    EXPECT_TRUE(has(*comment, BvUiItemStyle::MultiLine | BvUiItemStyle::ReadOnly |
                                  BvUiItemStyle::VScroll | BvUiItemStyle::TabStop))
        << viewer.dialog;
    const BvUiDialogItem* thumbnails = itemOf(*dialog, viewer.thumbnails);
    ASSERT_NE(thumbnails, nullptr) << viewer.dialog;
    EXPECT_EQ(thumbnails->controlClass, BvUiControlClass::ListView);
    EXPECT_TRUE(has(*thumbnails, BvUiItemStyle::IconMode | BvUiItemStyle::SingleSelection))
        << viewer.dialog;
  }
}

}  // namespace
