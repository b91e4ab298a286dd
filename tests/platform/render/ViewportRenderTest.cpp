// Viewports of a layout rendered to pictures: model space inside the frame only, the layers a
// viewport freezes, a view not shown, and dashes in paper or model lengths.
#include "RenderTestSupport.h"

#include <bvad/BvDbCircle.h>
#include <bvad/BvDbHostApplicationServices.h>
#include <bvad/BvDbLayerTable.h>
#include <bvad/BvDbLayoutManager.h>
#include <bvad/BvDbLine.h>
#include <bvad/BvDbLinetypeTable.h>
#include <bvad/BvDbViewport.h>

#include <algorithm>
#include <vector>

namespace {

constexpr std::uint16_t kRed = 1;
// A green dark enough to keep its colour on white paper.
constexpr std::uint16_t kGreen = 92;
// The sheet of a layout without a paper size.
constexpr double kSheetWidth = 420.0;
constexpr double kSheetHeight = 297.0;

class ViewportRenderTest : public RenderTest {
protected:
  BvDbObjectId paperSpace() const {
    return BvDbSymbolUtilities::servicesPtr106()->blockPaperSpaceId(&database_);
  }
  // A viewport of Layout1 framed around paperCenter, 80 x 60, showing the model around (50, 50)
  // at scale paper units a model unit.
  BvDbObjectId addViewport(BvGePoint3d paperCenter, double scale,
                           const std::vector<BvDbObjectId>& frozenLayers = {},
                           bool viewShown = true) {
    auto* viewport = new BvDbViewport;
    EXPECT_EQ(viewport->setFrame(paperCenter, 80.0, 60.0), Bvad::eOk);
    EXPECT_EQ(viewport->setView({50, 50, 0}, 60.0 / scale, 0.0), Bvad::eOk);
    viewport->setFrozenLayerIds(frozenLayers);
    viewport->setViewShown(viewShown);
    EXPECT_EQ(viewport->setColorIndex(250), Bvad::eOk);
    return append(viewport, paperSpace());
  }
  BvDbObjectId addLayer(const wchar_t* name) {
    BvDbObjectPointer<BvDbLayerTable> table(database_.layerTableId(), BvDb::kForWrite);
    auto* layer = new BvDbLayerTableRecord;
    EXPECT_EQ(layer->setName(name), Bvad::eOk);
    BvDbObjectId id;
    EXPECT_EQ(table->add(id, layer), Bvad::eOk);
    layer->close();
    return id;
  }
  std::optional<RenderedPicture> renderLayout(const std::string& keepAs = {}) {
    EXPECT_EQ(
        bvdbHostApplicationServices()->layoutManager()->setCurrentLayout(L"Layout1", &database_),
        Bvad::eOk);
    return render(840, 600, keepAs);
  }
};

// The picture box of the layout's white sheet, by which paper points are found on it.
QRect sheetOf(const RenderedPicture& picture) {
  QRect sheet;
  for (int y = 0; y < picture.image().height(); ++y)
    for (int x = 0; x < picture.image().width(); ++x)
      if (picture.image().pixelColor(x, y) == QColor(Qt::white))
        sheet |= QRect(x, y, 1, 1);
  return sheet;
}

QPoint pixelOfPaper(const QRect& sheet, double x, double y) {
  return {sheet.left() + static_cast<int>(std::lround(x / kSheetWidth * sheet.width())),
          sheet.bottom() - static_cast<int>(std::lround(y / kSheetHeight * sheet.height()))};
}

// The pixels of the row at paper height y from paper x0 to x1 that show the colour (on the row
// or next to it: a thin line may fall between two).
std::vector<bool> inkAlong(const RenderedPicture& picture, const QRect& sheet, double y, double x0,
                           double x1, std::uint16_t colorIndex) {
  const QPoint from = pixelOfPaper(sheet, x0, y);
  const QPoint to = pixelOfPaper(sheet, x1, y);
  std::vector<bool> inked;
  for (int x = from.x(); x <= to.x(); ++x) {
    bool any = false;
    for (int dy = -1; dy <= 1; ++dy)
      any = any || picture.inkOf(QPoint(x, from.y() + dy), colorIndex) >= 0.5;
    inked.push_back(any);
  }
  return inked;
}

int inkCount(const std::vector<bool>& inked) {
  return static_cast<int>(std::count(inked.begin(), inked.end(), true));
}

// The dashes met along a row: runs of ink.
int runCount(const std::vector<bool>& inked) {
  int runs = 0;
  for (std::size_t i = 0; i < inked.size(); ++i)
    runs += inked[i] && (i == 0 || !inked[i - 1]) ? 1 : 0;
  return runs;
}

TEST_F(ViewportRenderTest, ModelSpaceShowsInsideTheFrameWithoutTheLayersTheViewportFreezes) {
  // Model space (beside the support's frame square): a long red line through (50, 50) and a
  // green circle there on a layer of its own.
  auto* line = new BvDbLine({-2000, 50, 0}, {2000, 50, 0});
  ASSERT_EQ(line->setColorIndex(kRed), Bvad::eOk);
  append(line);
  const BvDbObjectId trees = addLayer(L"Trees");
  auto* tree = new BvDbCircle({50, 50, 0}, 10.0);
  ASSERT_EQ(tree->setColorIndex(kGreen), Bvad::eOk);
  ASSERT_EQ(tree->setLayer(trees), Bvad::eOk);
  append(tree);
  addViewport({100, 100, 0}, 1.0, {trees});
  addViewport({300, 100, 0}, 1.0);
  addViewport({200, 230, 0}, 1.0, {}, false);
  const auto picture = renderLayout("viewports.png");
  ASSERT_TRUE(picture);
  const QRect sheet = sheetOf(*picture);
  // The sheet stays A3: the viewports' contents do not grow it.
  EXPECT_NEAR(sheet.width() / double(sheet.height()), kSheetWidth / kSheetHeight, 0.02);
  ASSERT_FALSE(sheet.isEmpty());
  // The line runs across each shown frame (x 60 to 140 and 260 to 340), and nowhere else.
  EXPECT_GT(inkCount(inkAlong(*picture, sheet, 100, 62, 138, kRed)), 0);
  EXPECT_GT(inkCount(inkAlong(*picture, sheet, 100, 262, 338, kRed)), 0);
  EXPECT_EQ(inkCount(inkAlong(*picture, sheet, 100, 0, 58, kRed)), 0);
  EXPECT_EQ(inkCount(inkAlong(*picture, sheet, 100, 142, 258, kRed)), 0);
  EXPECT_EQ(inkCount(inkAlong(*picture, sheet, 100, 342, 420, kRed)), 0);
  // The view not shown is its frame alone.
  EXPECT_EQ(inkCount(inkAlong(*picture, sheet, 230, 162, 238, kRed)), 0);
  EXPECT_GT(inkCount(inkAlong(*picture, sheet, 200, 162, 238, 250)), 0) << "its frame's lower side";
  // The trees show in the second viewport only.
  EXPECT_EQ(inkCount(inkAlong(*picture, sheet, 100, 62, 138, kGreen)), 0);
  EXPECT_GT(inkCount(inkAlong(*picture, sheet, 100, 262, 338, kGreen)), 0);
}

TEST_F(ViewportRenderTest, DashesKeepTheirPaperLengthsUnlessTheDrawingScalesThemWithTheView) {
  BvDbObjectId dashed;
  {
    BvDbObjectPointer<BvDbLinetypeTable> table(database_.linetypeTableId(), BvDb::kForWrite);
    auto* linetype = new BvDbLinetypeTableRecord;
    ASSERT_EQ(linetype->setName(L"DASHED"), Bvad::eOk);
    BvArray<double> pattern;
    pattern.append(4.0);
    pattern.append(-2.0);
    linetype->setDashes(pattern);
    ASSERT_EQ(table->add(dashed, linetype), Bvad::eOk);
    linetype->close();
  }
  auto* line = new BvDbLine({-2000, 50, 0}, {2000, 50, 0});
  ASSERT_EQ(line->setColorIndex(kRed), Bvad::eOk);
  ASSERT_EQ(line->setLinetype(dashed), Bvad::eOk);
  append(line);
  // The same line seen at 1 and at 3 paper units a model unit.
  addViewport({100, 100, 0}, 1.0);
  addViewport({300, 100, 0}, 3.0);
  for (const bool paperLengths : {true, false}) {
    SCOPED_TRACE(paperLengths ? "paper lengths" : "scaled with the view");
    database_.setPsltscale(paperLengths);
    const auto picture = renderLayout();
    ASSERT_TRUE(picture);
    const QRect sheet = sheetOf(*picture);
    const int near = runCount(inkAlong(*picture, sheet, 100, 62, 138, kRed));
    const int far = runCount(inkAlong(*picture, sheet, 100, 262, 338, kRed));
    // 76 paper units: about 12 patterns of 6, or 4 of 18 in the larger view.
    EXPECT_NEAR(near, 12, 2);
    EXPECT_NEAR(far, paperLengths ? 12 : 4, 2);
  }
}

}  // namespace
