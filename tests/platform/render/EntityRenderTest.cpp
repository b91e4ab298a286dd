// Ordinary entities rendered to pictures: place, colour, traits, blocks, texts, layouts, errors.
#include "RenderTestSupport.h"

#include <bvad/BvDbBlockReference.h>
#include <bvad/BvDbCircle.h>
#include <bvad/BvDbExtents.h>
#include <bvad/BvDbHostApplicationServices.h>
#include <bvad/BvDbLayerTable.h>
#include <bvad/BvDbLayout.h>
#include <bvad/BvDbLayoutManager.h>
#include <bvad/BvDbLine.h>
#include <bvad/BvDbLinetypeTable.h>
#include <bvad/BvDbText.h>
#include <bvad/BvDbTextStyleTable.h>

#include <numbers>

namespace {

// A green dark enough to keep its colour on white paper (pure green 3 draws black there).
constexpr std::uint16_t kGreen = 92;

// Adds makers of layers, linetypes, blocks and lines to the base fixture. The record makers add a
// new record to its table, close it and hand back its id; the line maker returns an entity that is
// still open and in no block. Whatever a test opens has to be closed before TearDown, which fails
// when an object is still open.
class EntityRenderTest : public RenderTest {
protected:
  BvDbObjectId addLayer(const wchar_t* name, std::uint16_t colorIndex, bool off = false) {
    // Held open for writing until the function returns; the pointer's destructor then closes the
    // table.
    BvDbObjectPointer<BvDbLayerTable> table(database_.layerTableId(), BvDb::kForWrite);
    auto* layer = new BvDbLayerTableRecord;
    EXPECT_EQ(layer->setName(name), Bvad::eOk);
    layer->setColorIndex(colorIndex);
    layer->setIsOff(off);
    BvDbObjectId id;
    EXPECT_EQ(table->add(id, layer), Bvad::eOk);
    // The table holds the record from here on, but it stays open until this call, and TearDown
    // would count it.
    layer->close();
    return id;
  }
  // A positive number is the length of a dash, a negative one the length of a gap, both in drawing
  // units.
  BvDbObjectId addLinetype(const wchar_t* name, std::initializer_list<double> dashes) {
    BvDbObjectPointer<BvDbLinetypeTable> table(database_.linetypeTableId(), BvDb::kForWrite);
    auto* linetype = new BvDbLinetypeTableRecord;
    EXPECT_EQ(linetype->setName(name), Bvad::eOk);
    BvArray<double> pattern;
    for (const double dash : dashes)
      pattern.append(dash);
    linetype->setDashes(pattern);
    BvDbObjectId id;
    EXPECT_EQ(table->add(id, linetype), Bvad::eOk);
    linetype->close();
    return id;
  }
  // The block starts empty; tests fill it by passing its id to append.
  BvDbObjectId addBlock(const wchar_t* name) {
    BvDbObjectPointer<BvDbBlockTable> table(database_.blockTableId(), BvDb::kForWrite);
    auto* block = new BvDbBlockTableRecord;
    EXPECT_EQ(block->setName(name), Bvad::eOk);
    BvDbObjectId id;
    EXPECT_EQ(table->add(id, block), Bvad::eOk);
    block->close();
    return id;
  }
  // The caller sets layer, linetype or visibility on the result first and then passes it to
  // append, which closes it.
  static BvDbLine* line(BvGePoint3d start, BvGePoint3d end, std::uint16_t colorIndex) {
    auto* entity = new BvDbLine(start, end);
    EXPECT_EQ(entity->setColorIndex(colorIndex), Bvad::eOk);
    return entity;
  }
};

TEST_F(EntityRenderTest, LineAndCircleAppearAtTheirPointsInTheirColours) {
  append(line({10, 20, 0}, {90, 20, 0}, 1));
  auto* circle = new BvDbCircle({50, 60, 0}, 20);
  ASSERT_EQ(circle->setColorIndex(5), Bvad::eOk);
  append(circle);
  const auto picture = render();
  // An empty picture has to stop the test before it is dereferenced, and without a frame pixelOf
  // has no scale to work with.
  ASSERT_TRUE(picture && picture->hasFrame());
  for (const double x : {12.0, 50.0, 88.0})
    EXPECT_TRUE(picture->showsNear(x, 20, 1)) << x;
  EXPECT_FALSE(picture->showsNear(50, 25, 1));
  EXPECT_FALSE(picture->showsNear(5, 20, 1));
  for (const double angle : {0.0, 0.5, 2.0, 4.0})
    EXPECT_TRUE(picture->showsNear(50 + 20 * std::cos(angle), 60 + 20 * std::sin(angle), 5))
        << angle;
  // The wide radius of 8 pixels round the centre shows that the circle is an outline and not a
  // disc.
  EXPECT_FALSE(picture->showsNear(50, 60, 5, 8));
}

TEST_F(EntityRenderTest, ColourAndVisibilityFollowTheLayer) {
  const BvDbObjectId green = addLayer(L"green", kGreen);
  const BvDbObjectId off = addLayer(L"off", 1, true);
  BvDbLine* byLayer = line({10, 30, 0}, {90, 30, 0}, BvDb::kColorByLayer);
  ASSERT_EQ(byLayer->setLayer(green), Bvad::eOk);
  append(byLayer);
  // This line and the next are both red, so the single count of red pixels at the end covers the
  // layer that is off and the invisible entity together.
  BvDbLine* hidden = line({10, 60, 0}, {90, 60, 0}, 1);
  ASSERT_EQ(hidden->setLayer(off), Bvad::eOk);
  append(hidden);
  BvDbLine* invisible = line({10, 80, 0}, {90, 80, 0}, 1);
  ASSERT_EQ(invisible->setVisibility(BvDb::kInvisible), Bvad::eOk);
  append(invisible);
  const auto picture = render();
  ASSERT_TRUE(picture);
  // Without this check a blank picture would pass the count below.
  EXPECT_TRUE(picture->showsNear(50, 30, kGreen));
  EXPECT_EQ(picture->countOf(1), 0);
}

TEST_F(EntityRenderTest, BlockReferencePlacesTurnsScalesAndColoursItsBlock) {
  const BvDbObjectId block = addBlock(L"tick");
  // Colour by block takes the colour of the reference, so the line is expected in red although red
  // is set on the reference alone.
  append(line({0, 0, 0}, {10, 0, 0}, BvDb::kColorByBlock), block);
  auto* reference = new BvDbBlockReference({50, 20, 0}, block);
  reference->setRotation(std::numbers::pi / 2);
  reference->setScaleFactors({5, 1, 1});
  ASSERT_EQ(reference->setColorIndex(1), Bvad::eOk);
  append(reference);
  const auto picture = render();
  ASSERT_TRUE(picture);
  // Turned a quarter: the block's x axis runs up from (50, 20), fifty units long.
  for (const double y : {22.0, 45.0, 68.0})
    EXPECT_TRUE(picture->showsNear(50, y, 1)) << y;
  // An unturned reference would run through (60, 20). The scaled line ends at y = 20 + 10 * 5 =
  // 70, so 75 lies beyond it.
  EXPECT_FALSE(picture->showsNear(60, 20, 1));
  EXPECT_FALSE(picture->showsNear(50, 75, 1));
}

// A drawing may ask for an array of 32767 x 32767 places: it is drawn, at its corners, and ends.
TEST_F(EntityRenderTest, AHugeBlockArrayIsDrawnAtItsCornersAndEnds) {
  const BvDbObjectId block = addBlock(L"tick");
  // The tick is long so that it stays visible at this scale. The array spans 32766 * 2 = 65532
  // units across and 4000 more in height, so 400 pixels show about 174 units each and a tick is
  // some 23 pixels long.
  append(line({0, 0, 0}, {0, 4000, 0}, 1), block);
  auto* reference = new BvDbBlockReference({0, 0, 0}, block);
  const int most = BvDbBlockReference::kLargestArrayCount;
  ASSERT_EQ(reference->setArray(most, most, 2.0, 2.0), Bvad::eOk);
  append(reference);
  const auto picture = render();
  ASSERT_TRUE(picture);
  // The corners' ticks span the picture both ways (the reference frame is a dot in a corner).
  const QRect ticks = picture->boxOf(1);
  // The box joins the outermost red pixels, so it passes whether or not the places between the
  // corners are drawn.
  EXPECT_GT(ticks.width(), 300);
  EXPECT_GT(ticks.height(), 300);
}

TEST_F(EntityRenderTest, DashedLinetypeLeavesGapsContinuousNone) {
  const BvDbObjectId dashed = addLinetype(L"DASHED", {10.0, -5.0});
  BvDbLine* dashedLine = line({0, 30, 0}, {100, 30, 0}, 1);
  ASSERT_EQ(dashedLine->setLinetype(dashed), Bvad::eOk);
  append(dashedLine);
  append(line({0, 60, 0}, {100, 60, 0}, kGreen));
  const auto picture = render();
  ASSERT_TRUE(picture);
  int dashedInk = 0;
  int continuousInk = 0;
  const int samples = 300;
  for (int i = 0; i < samples; ++i) {
    // Samples sit at the middle of 300 equal steps, the first at x = 0.17. The line ends inside a
    // dash: six periods of 15 units make 90 and the last 10 are dash, so 70 of 100 units are
    // drawn. The one pixel radius adds a little more, and the tolerance below has to cover both.
    const double x = 100.0 * (i + 0.5) / samples;
    dashedInk += picture->showsNear(x, 30, 1, 1) ? 1 : 0;
    continuousInk += picture->showsNear(x, 60, kGreen, 1) ? 1 : 0;
  }
  EXPECT_EQ(continuousInk, samples);
  // Two thirds of the pattern is dash.
  EXPECT_NEAR(dashedInk / double(samples), 2.0 / 3.0, 0.08);
  // The pattern starts with a dash at the start point and has a gap from 10 to 15.
  EXPECT_TRUE(picture->showsNear(2, 30, 1, 1));
  EXPECT_FALSE(picture->showsNear(12.5, 30, 1, 1));
}

TEST_F(EntityRenderTest, TextGrowsWithItsHeightAndTurnsWithItsRotation) {
  // Draws one text, measures its red box and erases the text again, so that the next call finds no
  // other red in the drawing.
  const auto textBox = [this](double height, double rotation) {
    auto* text = new BvDbText({20, 20, 0}, L"Note 주석", height);
    text->setRotation(rotation);
    EXPECT_EQ(text->setColorIndex(1), Bvad::eOk);
    const BvDbObjectId id = append(text);
    // The name holds the height alone, so the turned text overwrites the picture of the upright
    // one of height 10. The boxes are measured from each picture before that.
    const auto picture = render(400, 400, "text" + std::to_string(int(height)) + ".png");
    // append has closed the text, so it is opened again by its id to be erased.
    BvDbObjectPointer<BvDbEntity> written(id, BvDb::kForWrite);
    EXPECT_EQ(written->erase(), Bvad::eOk);
    return picture ? picture->boxOf(1) : QRect();
  };
  const QRect small = textBox(5, 0);
  const QRect large = textBox(10, 0);
  const QRect turned = textBox(10, std::numbers::pi / 2);
  // Checked first because the ratios below divide by the size of this box.
  ASSERT_FALSE(small.isEmpty());
  EXPECT_NEAR(large.width() / double(small.width()), 2.0, 0.25);
  EXPECT_NEAR(large.height() / double(small.height()), 2.0, 0.25);
  EXPECT_GT(large.width(), 3 * large.height());
  // Turned upright, the text runs up: its box is tall and narrow.
  EXPECT_NEAR(turned.height(), large.width(), 3);
  EXPECT_NEAR(turned.width(), large.height(), 3);
}

TEST_F(EntityRenderTest, TextExtentsFollowTheFaceOfItsStyle) {
  BvDbObjectId styleId;
  {
    BvDbObjectPointer<BvDbTextStyleTable> table(database_.textStyleTableId(), BvDb::kForWrite);
    auto* style = new BvDbTextStyleTableRecord;
    ASSERT_EQ(style->setName(L"wide"), Bvad::eOk);
    ASSERT_EQ(style->setFont(L"DejaVu Sans", false, false, 0, 0, 0), Bvad::eOk);
    // This factor is what makes the text wide; height and string are the same for both texts.
    ASSERT_EQ(style->setWidthFactor(2.0), Bvad::eOk);
    ASSERT_EQ(table->add(styleId, style), Bvad::eOk);
    style->close();
  }
  // Both texts live on the stack and are never appended, so extents have to work for an entity
  // outside the drawing. This one keeps its initial style, so the ratio near 2 also needs that
  // style's letters to be about as wide as the face named above.
  BvDbText plain({0, 0, 0}, L"abc", 5);
  BvDbText wide({0, 0, 0}, L"abc", 5);
  wide.setTextStyle(styleId);
  BvDbExtents plainExtents;
  BvDbExtents wideExtents;
  ASSERT_EQ(plain.getGeomExtents(plainExtents), Bvad::eOk);
  ASSERT_EQ(wide.getGeomExtents(wideExtents), Bvad::eOk);
  const double plainWidth = plainExtents.maxPoint().x - plainExtents.minPoint().x;
  const double wideWidth = wideExtents.maxPoint().x - wideExtents.minPoint().x;
  EXPECT_NEAR(wideWidth / plainWidth, 2.0, 0.3);
  // Capital height is the text height: the box reaches above it only by the face's ascent.
  EXPECT_GT(plainExtents.maxPoint().y, 5.0);
  EXPECT_LT(plainExtents.maxPoint().y, 8.0);
}

TEST_F(EntityRenderTest, LayoutShowsItsSheetAndModelSpaceItsExtents) {
  // Ten times as long as the reference frame, so it decides the extents and with them the scale.
  BvDbLine* outside = line({0, 50, 0}, {1000, 50, 0}, 1);
  append(outside);
  const auto model = render(500, 500);
  ASSERT_TRUE(model);
  // Model space is fitted to its extents: the long line spans nearly the whole width.
  const QRect red = model->boxOf(1);
  EXPECT_GT(red.width(), 400);

  const BvDbObjectId paper = BvDbSymbolUtilities::servicesPtr106()->blockPaperSpaceId(&database_);
  append(line({10, 10, 0}, {410, 287, 0}, kGreen), paper);
  // render draws whichever layout is current, so the switch has to come before the second picture.
  ASSERT_EQ(
      bvdbHostApplicationServices()->layoutManager()->setCurrentLayout(L"Layout1", &database_),
      Bvad::eOk);
  const auto layout = render(840, 700, "layout.png");
  ASSERT_TRUE(layout);
  // The red line belongs to model space and must not show on the sheet.
  EXPECT_EQ(layout->countOf(1), 0);
  const QRect diagonal = layout->boxOf(kGreen);
  ASSERT_FALSE(diagonal.isEmpty());
  // The sheet (A3 landscape) fills the width; the diagonal runs across most of it.
  EXPECT_NEAR(diagonal.width() / double(diagonal.height()), 400.0 / 277.0, 0.05);
  // The picture is squarer than the sheet (840 / 700 = 1.2 against about 1.41), so a band remains
  // above it and this pixel lies outside the paper.
  const QColor around = layout->image().pixelColor(2, 2);
  // The diagonal runs from lower left to upper right, so the upper left corner of its box is bare
  // paper.
  const QColor onSheet = layout->image().pixelColor(diagonal.left() + 5, diagonal.top() + 5);
  EXPECT_LT(around.lightness(), 250);
  EXPECT_EQ(onSheet, QColor(Qt::white));
}

TEST_F(EntityRenderTest, ALayoutWithAPaperSizeIsDrawnOnThatSheet) {
  const BvDbObjectId paper = BvDbSymbolUtilities::servicesPtr106()->blockPaperSpaceId(&database_);
  append(line({10, 10, 0}, {20, 20, 0}, kGreen), paper);
  BvDbObjectId layoutId;
  {
    // The paper space block knows the id of its layout. The scope closes the block before the
    // layout is opened for writing.
    BvDbObjectPointer<BvDbBlockTableRecord> block(paper, BvDb::kForRead);
    layoutId = block->getLayoutId();
  }
  {
    BvDbObjectPointer<BvDbLayout> layout(layoutId, BvDb::kForWrite);
    ASSERT_EQ(layout->setPaperSize(BvDbLayout::PaperSize{1000.0, 250.0}), Bvad::eOk);
  }
  ASSERT_EQ(
      bvdbHostApplicationServices()->layoutManager()->setCurrentLayout(L"Layout1", &database_),
      Bvad::eOk);
  const auto picture = render(800, 600, "paper.png");
  ASSERT_TRUE(picture);
  // Grows over each pixel that is exactly white. This finds the sheet because the area around the
  // paper is drawn darker; 1000 by 250 has to give a box four times as wide as high.
  QRect sheet;
  for (int y = 0; y < picture->image().height(); ++y)
    for (int x = 0; x < picture->image().width(); ++x)
      if (picture->image().pixelColor(x, y) == QColor(Qt::white))
        sheet |= QRect(x, y, 1, 1);
  EXPECT_NEAR(sheet.width() / double(sheet.height()), 4.0, 0.1);
}

TEST_F(EntityRenderTest, GeometryThatIsNotFiniteIsLeftOutAndSpoilsNothingElse) {
  append(line({std::nan(""), 0, 0}, {50, 50, 0}, 1));
  append(line({10, 50, 0}, {90, 50, 0}, kGreen));
  const auto picture = render();
  // A frame that can still be found shows that the line with the NaN point did not upset the scale
  // of the picture.
  ASSERT_TRUE(picture && picture->hasFrame());
  EXPECT_EQ(picture->countOf(1), 0);
  EXPECT_TRUE(picture->showsNear(50, 50, kGreen));
}

// Needs no fixture: each call has to return false and explain itself in the error string.
TEST(RenderErrorsTest, BadArgumentsFailWithAMessage) {
  BvDbDatabase database;
  std::string error;
  EXPECT_FALSE(bvgiRenderToPng(nullptr, "/tmp/x.png", 10, 10, error));
  EXPECT_FALSE(error.empty());
  for (const auto& [width, height] : {std::pair(0, 10), std::pair(10, -1), std::pair(100000, 10)}) {
    // Cleared before each call, or a message left by the previous one would satisfy the check.
    error.clear();
    EXPECT_FALSE(bvgiRenderToPng(&database, "/tmp/x.png", width, height, error))
        << width << "x" << height;
    EXPECT_FALSE(error.empty());
  }
  error.clear();
  // The message has to name the path that could not be written.
  EXPECT_FALSE(bvgiRenderToPng(&database, "/nonexistent-folder/x.png", 10, 10, error));
  EXPECT_NE(error.find("/nonexistent-folder/x.png"), std::string::npos) << error;
}

}  // namespace
