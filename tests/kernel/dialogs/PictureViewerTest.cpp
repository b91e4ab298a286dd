// The picture viewer on real images: fitting, thumbnails of the images that decode, the
// selected image and its comment, and the layout following the dialog's size.
#include "ScriptedDialogs.h"
#include "TemporaryFolder.h"

#include <dialogs/DlgPictureViewer.h>
#include <dialogs/ScaleBitmapToFit.h>
#include <host/ModuleResourceScope.h>

#include <bvad/BvTranscript.h>

#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QPlainTextEdit>

#include <fstream>

namespace {

// Tests the scaling function on plain filled images and the picture viewer on files written to a
// temporary folder. Uniform bright images on a black ground let paintedArea recover where an image
// was drawn, both in a scaled result and in a screenshot. The viewer tests feed paths, comments
// and scripted steps to run, which returns the transcript, and lineAfter picks single state lines
// out of it. The resize test instead reads widget geometry from the open dialog between steps.
QImage filled(int width, int height, Qt::GlobalColor color) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(color);
  return image;
}

// The bounding box of the pixels that are not black.
QRect paintedArea(const QImage& image) {
  // The union of a null rectangle with another is the other one, so the first bright pixel starts
  // the area and an all-black image gives a null rectangle.
  QRect area;
  // The grey limit of 16 ignores near-black pixels, yet keeps pure red, whose qGray is 255 * 11 /
  // 32 = 87.
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) > 16)
        area = area.united(QRect(x, y, 1, 1));
  return area;
}

TEST(ScaleBitmapToFitTest, FitsCentredWithoutEnlarging) {
  const struct {
    QSize source;
    QSize target;
    bool enlarge;
    // The place is the scaled size centred in the target. For 1000 x 500 in 600 x 400 the ratio is
    // min(0.6, 0.8) = 0.6, giving 600 x 300 with (400 - 300) / 2 = 50 rows above. For 40 x 30 in
    // 72 x 72 the ratio 1.8 applies when enlarging is allowed, giving 72 x 54 at y 9; otherwise
    // the size stays 40 x 30, at (16, 21).
    QRect drawn;
  } cases[] = {
      {{1000, 500}, {600, 400}, false, {0, 50, 600, 300}},
      {{40, 30}, {72, 72}, false, {16, 21, 40, 30}},
      {{40, 30}, {72, 72}, true, {0, 9, 72, 54}},
      {{300, 900}, {72, 72}, false, {24, 0, 24, 72}},
  };
  for (const auto& c : cases) {
    const QImage source = filled(c.source.width(), c.source.height(), Qt::red);
    const std::optional<QImage> fitted =
        ScaleBitmapToFit(&source, c.target.width(), c.target.height(), c.enlarge);
    ASSERT_TRUE(fitted);
    EXPECT_EQ(fitted->size(), c.target);
    EXPECT_EQ(paintedArea(*fitted), c.drawn) << c.source.width() << "x" << c.source.height();
  }
  // A missing source gives no image at all rather than a black one of the target size.
  EXPECT_FALSE(ScaleBitmapToFit(nullptr, 72, 72, false));
}

class PictureViewerTest : public ::testing::Test {
protected:
  // QImage picks the file format from the name's extension, so the name passed in decides whether
  // a PNG or a JPEG is written.
  std::wstring image(const std::string& name, int width, int height, Qt::GlobalColor color) {
    const std::wstring path = folder_.file(name);
    EXPECT_TRUE(filled(width, height, color).save(QString::fromStdWString(path)));
    return path;
  }
  // The file exists but does not decode, a different case from a missing file. The temporary
  // stream is closed at the end of its statement, before the path is returned.
  std::wstring broken(const std::string& name) {
    std::ofstream(folder_.path() / name) << "not an image";
    return folder_.file(name);
  }

  // Runs the viewer on the paths and comments with the steps; what was printed.
  static std::string run(const std::vector<std::wstring>& paths,
                         const std::vector<std::wstring>& comments,
                         std::vector<ScriptedDialogs::Step> steps) {
    // Paths and comments are filled separately and may differ in length, which a test with fewer
    // comments than images relies on.
    BvArray<BvString> pathArray;
    BvArray<BvString> commentArray;
    for (const std::wstring& path : paths)
      pathArray.append(path);
    for (const std::wstring& comment : comments)
      commentArray.append(comment);
    // Declared outside the block so that the text is read after the viewer and the script are
    // gone.
    const BvTranscriptCapture transcript;
    {
      const ScriptedDialogs dialogs(std::move(steps));
      const ModuleResourceScope moduleResources;
      DlgPictureViewer viewer;
      viewer.SetData(pathArray, commentArray);
      static_cast<void>(viewer.DoModal());
      // Steps left over would mean that the dialog closed before the script was done.
      EXPECT_TRUE(dialogs.finished());
    }
    return transcript.text();
  }

  static std::string utf8(const std::wstring& text) {
    return QString::fromStdWString(text).toStdString();
  }

  TemporaryFolder folder_;
};

// What a line of the transcript that starts with prefix says after it; empty when none does.
std::string lineAfter(const std::string& text, const std::string& prefix, int skip = 0) {
  // The search for a further match resumes one character after the last one, so skip = 1 gives the
  // second occurrence. Tests use that to read the state printed after a selection.
  std::size_t at = 0;
  for (int i = 0; i <= skip; ++i) {
    at = text.find(prefix, i == 0 ? 0 : at + 1);
    if (at == std::string::npos)
      return {};
  }
  const std::size_t start = at + prefix.size();
  // If no newline follows, find gives npos and the count becomes very large, which substr cuts
  // down to the end of the text.
  return text.substr(start, text.find('\n', start) - start);
}

TEST_F(PictureViewerTest, TheSecondOfThreeImagesBrokenLeavesTwoThumbnails) {
  const std::wstring first = image("wide.png", 1000, 500, Qt::red);
  const std::wstring second = broken("broken.png");
  std::wstring third = image("small.jpg", 40, 30, Qt::blue);
  // Written with backslashes, as notes made elsewhere may hold them.
  const std::wstring written = folder_.path().wstring() + L"\\small.jpg";
  const std::string shot = std::string(QXN_FRAME_TEST_OUTPUT_DIR) + "/picture-viewer.png";
  const std::string printed = run({first, second, written}, {L"one", L"two", L"three"},
                                  {"state", "shot " + shot, "select 1002 1", "state", "key esc"});

  EXPECT_NE(printed.find("[dialog 110] 이미지 주석 보기\n"), std::string::npos) << printed;
  EXPECT_NE(printed.find("\n식별 못한 이미지 이름:" + utf8(second) + "\n"), std::string::npos)
      << printed;
  const std::string before = lineAfter(printed, "[dialog 110] state ");
  EXPECT_NE(before.find(" items=2 selected=0 comment=\"one\""), std::string::npos) << before;
  // Thumbnail 1 is the third path because the broken second one got none. Its comment must be
  // "three", which shows that comments are matched to the original position and not to the
  // thumbnail's.
  const std::string after = lineAfter(printed, "[dialog 110] state ", 1);
  EXPECT_NE(after.find(" items=2 selected=1 comment=\"three\""), std::string::npos) << after;

  // The large view shows the wide red image across its width, black above and below.
  const QImage screenshot(QString::fromStdString(shot));
  ASSERT_FALSE(screenshot.isNull());
  // The view's rectangle comes from the printed state, so the pixel check follows the layout
  // instead of fixed coordinates.
  const std::size_t viewAt = before.find("view=");
  ASSERT_NE(viewAt, std::string::npos);
  int x = 0, y = 0, width = 0, height = 0;
  ASSERT_EQ(std::sscanf(before.c_str() + viewAt, "view=%d,%d,%d,%d", &x, &y, &width, &height), 4);
  // The smaller ratio makes the whole image fit. A view of 500 x 300 would give min(0.5, 0.6) =
  // 0.5, so 500 x 250 drawn 25 rows from the top.
  const double ratio = std::min(width / 1000.0, height / 500.0);
  const QSize drawn(static_cast<int>(1000 * ratio), static_cast<int>(500 * ratio));
  const QRect centred(QPoint((width - drawn.width()) / 2, (height - drawn.height()) / 2), drawn);
  EXPECT_EQ(paintedArea(screenshot.copy(x, y, width, height)), centred);
}

TEST_F(PictureViewerTest, CommentsFollowTheirImages) {
  const std::wstring a = image("a.png", 20, 20, Qt::green);
  const std::wstring b = image("b.png", 20, 20, Qt::green);
  // Two images get one comment, so the second must show an empty one, not the first one's text
  // again. The state line prints CR LF as an escaped \n.
  const std::string printed =
      run({a, b}, {L"line 1\r\nline 2"}, {"state", "select 1002 1", "state", "key esc"});
  EXPECT_NE(lineAfter(printed, "[dialog 110] state ").find(" comment=\"line 1\\nline 2\""),
            std::string::npos)
      << printed;
  EXPECT_NE(lineAfter(printed, "[dialog 110] state ", 1).find(" comment=\"\""), std::string::npos)
      << printed;
}

TEST_F(PictureViewerTest, NoImageDecodesOneMessageEach) {
  // One file has undecodable content and the other does not exist; both are reported by name and
  // leave the strip empty, with -1 as the selection.
  const std::string printed =
      run({broken("x.png"), folder_.file("missing.png")}, {L"x", L"y"}, {"state", "key esc"});
  EXPECT_NE(printed.find("이미지 이름:" + utf8(folder_.file("x.png"))), std::string::npos);
  EXPECT_NE(printed.find("이미지 이름:" + utf8(folder_.file("missing.png"))), std::string::npos);
  EXPECT_NE(lineAfter(printed, "[dialog 110] state ").find(" items=0 selected=-1 comment=\"\""),
            std::string::npos)
      << printed;
}

// The geometry of the open dialog's large view, comment box and thumbnail strip.
struct Layout {
  QRect view, comment, list;
};

Layout layoutOfOpenDialog() {
  QWidget* dialog = QApplication::activeModalWidget();
  Layout layout;
  // Without a modal dialog the rectangles stay null.
  if (dialog == nullptr)
    return layout;
  // The large view is recognised by a dynamic property rather than by its widget class.
  for (QWidget* child : dialog->findChildren<QWidget*>())
    if (child->property("bvuiPainted").toBool())
      layout.view = child->geometry();
  layout.comment = dialog->findChild<QPlainTextEdit*>()->geometry();
  layout.list = dialog->findChild<QListWidget*>()->geometry();
  return layout;
}

TEST_F(PictureViewerTest, ResizingMovesAndGrowsTheControls) {
  const std::wstring a = image("a.png", 200, 100, Qt::red);
  Layout before, after;
  QSize smallest;
  // The lambdas run between the resizes, while the dialog is still open, since its widgets can be
  // measured only then.
  run({a}, {L"a"},
      {"resize 600 450", [&] { before = layoutOfOpenDialog(); }, "resize 700 500",
       [&] { after = layoutOfOpenDialog(); }, "resize 100 100",
       [&] { smallest = QApplication::activeModalWidget()->size(); }, "key esc"});
  // From 600 x 450 to 700 x 500 the dialog gains 100 in width and 50 in height. The view takes up
  // both; the comment box and the strip move down by 50 and widen by 100 at unchanged height.
  EXPECT_EQ(after.view, before.view.adjusted(0, 0, 100, 50));
  EXPECT_EQ(after.comment, before.comment.translated(0, 50).adjusted(0, 0, 100, 0));
  EXPECT_EQ(after.list, before.list.translated(0, 50).adjusted(0, 0, 100, 0));
  // expandedTo takes the larger value per side, so the size equals its own expansion exactly when
  // it is at least 500 wide and 400 high.
  EXPECT_EQ(smallest.expandedTo(QSize(500, 400)), smallest) << "no smaller than 500 x 400";
  EXPECT_TRUE(smallest.width() == 500 || smallest.height() == 400);
}

}  // namespace
