// Notes rendered to pictures: each kind where its properties say, in its colours.
#include "RenderTestSupport.h"

#include <noteobject/QXNoteArrow.h>
#include <noteobject/QXNoteCloudLine.h>
#include <noteobject/QXNoteEllipse.h>
#include <noteobject/QXNoteLeader.h>
#include <noteobject/QXNoteLine.h>
#include <noteobject/QXNotePictrue.h>
#include <noteobject/QXNoteRect.h>
#include <noteobject/QXNoteText.h>
#include <noteobject/QXNoteVideo.h>
#include <noteobject/QXNoteVoice.h>

#include <numbers>

namespace {

// Draws note objects into the reference drawing and checks the pixels at the places their points,
// rotation and size call for. A test builds notes with the fixture's helpers or by hand, appends
// them, renders once or more and then asks the picture for colours at drawing points or for the
// box of one colour. Colour serves as the label that tells notes apart, so parts that are measured
// separately get separate colours.
constexpr std::uint16_t kRed = 1;
// A green dark enough to keep its colour on white paper (pure green 3 draws black there).
constexpr std::uint16_t kGreen = 92;
constexpr std::uint16_t kBlue = 5;
constexpr std::uint16_t kYellow = 2;

// The helpers are static and touch no drawing: they return open notes that belong to no block yet.
// A test finishes the setup and then calls append, which closes the note; one left open would fail
// TearDown.
class NoteRenderTest : public RenderTest {
protected:
  // Returns the concrete type it was given, so the caller can go on with the setters of that
  // class.
  template <typename Note>
  static Note* coloured(Note* note, std::uint16_t colorIndex) {
    EXPECT_EQ(note->setColorIndex(colorIndex), Bvad::eOk);
    return note;
  }
  static QXNoteLine* line(BvGePoint3d start, BvGePoint3d end, std::uint16_t colorIndex) {
    auto* note = coloured(new QXNoteLine, colorIndex);
    note->SetStartPoint(start);
    note->SetEndPoint(end);
    return note;
  }
  // The two points are opposite corners, and the sides between them are turned by the rotation in
  // radians.
  template <typename Shape>
  static Shape* box(BvGePoint3d first, BvGePoint3d second, double rotation,
                    std::uint16_t colorIndex) {
    auto* note = coloured(new Shape, colorIndex);
    note->SetRotation(rotation);
    note->SetPoint(first, second);
    return note;
  }
  // Sets the text colour alone and leaves the colour of the note itself as it was created.
  static QXNoteText* text(const wchar_t* content, BvGePoint3d position, double size,
                          std::uint16_t textColor) {
    auto* note = new QXNoteText;
    note->SetText(content);
    note->SetTextPosition(position);
    note->SetTextSize(size);
    note->SetTextColorIndex(textColor);
    return note;
  }
  // Line and text take separate colours so that a test can measure the box of the text without the
  // line.
  static QXNoteLeader* leader(BvGePoint3d leaderPoint, BvGePoint3d textPosition,
                              std::uint16_t lineColor, std::uint16_t textColor) {
    auto* note = coloured(new QXNoteLeader, lineColor);
    note->SetText(L"Leader 지시선");
    note->SetTextSize(4);
    note->SetTextColorIndex(textColor);
    note->SetLeaderPoint(leaderPoint);
    note->SetTextPosition(textPosition);
    return note;
  }
  // Walks the square counter-clockwise from its lower left corner. Each side adds its start corner
  // but not its end, which the next side adds, so no point appears twice. With 20, 80 and 10 there
  // are 6 points a side, 24 in all, the last at (20, 30).
  static BvArray<BvGePoint3d> squarePath(double low, double high, double step) {
    BvArray<BvGePoint3d> points;
    const BvGePoint3d corners[] = {{low, low, 0}, {high, low, 0}, {high, high, 0}, {low, high, 0}};
    for (int side = 0; side < 4; ++side) {
      const BvGePoint3d& from = corners[side];
      const BvGePoint3d& to = corners[(side + 1) % 4];
      // The cast cuts off a fraction, and the points are then spread evenly over the side. A step
      // longer than the side gives no points at all.
      const int steps = static_cast<int>((high - low) / step);
      for (int i = 0; i < steps; ++i)
        points.append(from + (to - from) * (double(i) / steps));
    }
    return points;
  }
};

TEST_F(NoteRenderTest, LineAndArrowRunBetweenTheirPointsTheArrowWithAFilledHead) {
  append(line({10, 20, 0}, {90, 20, 0}, kRed));
  auto* arrow = coloured(new QXNoteArrow, kGreen);
  arrow->SetStartPoint({10, 60, 0});
  arrow->SetEndPoint({90, 60, 0});
  // The head reaches from x = 90 back to x = 75, so the points checked at x = 80 lie inside it,
  // 2.5 units above and below the shaft.
  arrow->SetArrowSize(15);
  append(arrow);
  const auto picture = render();
  ASSERT_TRUE(picture && picture->hasFrame());
  for (const double x : {12.0, 50.0, 88.0})
    EXPECT_TRUE(picture->showsNear(x, 20, kRed)) << x;
  EXPECT_FALSE(picture->showsNear(50, 24, kRed));
  // The head is filled between its tip at the end point and its base 15 units back.
  EXPECT_TRUE(picture->showsNear(89, 60, kGreen, 0));
  EXPECT_TRUE(picture->showsNear(80, 62.5, kGreen, 0));
  EXPECT_TRUE(picture->showsNear(80, 57.5, kGreen, 0));
  // The same distance from the axis at the tail is empty, so the filled part is the head and not a
  // thick shaft.
  EXPECT_FALSE(picture->showsNear(30, 62.5, kGreen, 0));
}

TEST_F(NoteRenderTest, RotatedRectangleHasItsCornersWhereItsRotationPutsThem) {
  // Corners (50, 10) and (50, 90) on sides turned by 45 degrees: the other corners are
  // (90, 50) and (10, 50).
  append(box<QXNoteRect>({50, 10, 0}, {50, 90, 0}, std::numbers::pi / 4, kRed));
  const auto picture = render();
  ASSERT_TRUE(picture);
  // Four corners and the middles of two sides; (70, 30) is halfway between (50, 10) and (90, 50).
  for (const auto& [x, y] : {std::pair(50.0, 10.0), std::pair(90.0, 50.0), std::pair(50.0, 90.0),
                             std::pair(10.0, 50.0), std::pair(70.0, 30.0), std::pair(30.0, 70.0)})
    EXPECT_TRUE(picture->showsNear(x, y, kRed)) << x << "," << y;
  // Not the box the two corners span without the rotation, and nothing inside.
  EXPECT_FALSE(picture->showsNear(50, 30, kRed));
  // The centre stays empty because the background fill is not switched on.
  EXPECT_FALSE(picture->showsNear(50, 50, kRed));
}

TEST_F(NoteRenderTest, BackgroundIsFilledInTheHatchColourOnlyWhenSwitchedOn) {
  auto* filled = box<QXNoteRect>({10, 10, 0}, {45, 45, 0}, 0, kRed);
  filled->SetDrawBackgroud(true);
  filled->SetHatchColorIndex(kBlue);
  append(filled);
  auto* ellipse = box<QXNoteEllipse>({55, 10, 0}, {90, 45, 0}, 0, kRed);
  ellipse->SetDrawBackgroud(true);
  // A fill keeps even a colour that lines and texts draw black on the paper.
  ellipse->SetHatchColorIndex(kYellow);
  append(ellipse);
  auto* unfilled = box<QXNoteRect>({10, 55, 0}, {45, 90, 0}, 0, kRed);
  // The hatch colour is set without the switch, so blue must not appear in this rectangle.
  unfilled->SetHatchColorIndex(kBlue);
  append(unfilled);
  const auto picture = render();
  ASSERT_TRUE(picture);
  EXPECT_TRUE(picture->showsNear(27, 27, kBlue, 0));
  // Close to the corner, which shows that the fill reaches the whole rectangle and not just its
  // middle.
  EXPECT_TRUE(picture->showsNear(12, 12, kBlue, 0));
  EXPECT_TRUE(picture->showsNear(10, 27, kRed));
  // The centre is (72.5, 27.5) with half axes of 17.5. The point (57, 12) checked next gives 0.78
  // + 0.78 = 1.57 in the ellipse equation, more than 1, so it lies outside.
  EXPECT_TRUE(picture->showsNear(72, 27, kYellow, 0));
  // The ellipse fills only itself, not the corners of its box.
  EXPECT_FALSE(picture->showsNear(57, 12, kYellow, 1));
  EXPECT_FALSE(picture->showsNear(27, 72, kBlue, 8));
  EXPECT_TRUE(picture->showsNear(27, 90, kRed));
}

TEST_F(NoteRenderTest, InvisibleNoteLeavesItsPlaceEmpty) {
  QXNoteLine* hidden = line({10, 30, 0}, {90, 30, 0}, kRed);
  ASSERT_EQ(hidden->setVisibility(BvDb::kInvisible), Bvad::eOk);
  append(hidden);
  auto* hiddenPicture = new QXNotePictrue;
  hiddenPicture->SetPosition({50, 70, 0});
  // The marker is red like the hidden line, so one count of red pixels covers both notes.
  hiddenPicture->SetHatchColorIndex(kRed);
  ASSERT_EQ(hiddenPicture->setVisibility(BvDb::kInvisible), Bvad::eOk);
  append(hiddenPicture);
  append(line({10, 50, 0}, {90, 50, 0}, kGreen));
  const auto picture = render();
  ASSERT_TRUE(picture);
  // Shows that the picture was drawn at all, without which the count of zero would mean nothing.
  EXPECT_TRUE(picture->showsNear(50, 50, kGreen));
  EXPECT_EQ(picture->countOf(kRed), 0);
}

TEST_F(NoteRenderTest, CloudArcsLieOutsideThePolygonOfItsPoints) {
  auto* cloud = coloured(new QXNoteCloudLine, kRed);
  cloud->SetPointList(squarePath(20, 80, 10));
  // Closing adds the arc from the last point (20, 30) back to the first (20, 20), which is checked
  // at the end.
  cloud->SetClosed(true);
  append(cloud);
  const auto picture = render();
  ASSERT_TRUE(picture);
  // Inside the square, less a pixel and a half for the line's width, nothing is red.
  const QPointF low = picture->pixelOf(20, 80);
  const QPointF high = picture->pixelOf(80, 20);
  const double inset = 1.5;
  int inside = 0;
  for (int y = int(std::ceil(low.y() + inset)); y <= int(high.y() - inset); ++y)
    for (int x = int(std::ceil(low.x() + inset)); x <= int(high.x() - inset); ++x)
      inside += picture->inkOf(QPoint(x, y), kRed) >= 0.5 ? 1 : 0;
  EXPECT_EQ(inside, 0);
  // Each arc bulges outward: the middle of the arc from (20, 20) to (30, 20) lies below the
  // side, and the closing arc from (20, 30) to (20, 20) lies left of it.
  const double halfAngle = 75.0 * std::numbers::pi / 180.0;
  // Height of an arc of 150 degrees over a chord of 10: the radius is 5 / sin 75° = 5.18 and the
  // bulge 5.18 * (1 - cos 75°) = 3.84. The lowest point of the first arc is therefore near (25,
  // 16.16).
  const double bulge = 5.0 / std::sin(halfAngle) * (1.0 - std::cos(halfAngle));
  EXPECT_TRUE(picture->showsNear(25, 20 - bulge, kRed)) << bulge;
  EXPECT_TRUE(picture->showsNear(20 - bulge, 25, kRed));
  EXPECT_TRUE(picture->showsNear(80 + bulge, 55, kRed));
}

TEST_F(NoteRenderTest, TextHangsFromItsPositionInItsColourAndGrowsWithItsSize) {
  // Carries the measurements out of the lambda, since the picture they come from is gone when it
  // returns.
  struct Rendered {
    QRect box;
    QPointF position;
    double pixelsPerUnit = 0.0;
  };
  const auto renderText = [this](double size, std::uint16_t colorIndex) {
    const BvDbObjectId id = append(text(L"Text 주석", {20, 70, 0}, size, colorIndex));
    const auto picture = render();
    // Erased so that the second picture holds the large text alone. The note is opened again by
    // its id because append has closed it.
    BvDbObjectPointer<BvDbEntity> written(id, BvDb::kForWrite);
    EXPECT_EQ(written->erase(), Bvad::eOk);
    return picture ? Rendered{picture->boxOf(colorIndex), picture->pixelOf(20, 70),
                              picture->pixelsPerUnit()}
                   : Rendered{};
  };
  const Rendered small = renderText(5, kRed);
  const Rendered large = renderText(10, kBlue);
  ASSERT_FALSE(small.box.isEmpty());
  ASSERT_FALSE(large.box.isEmpty());
  EXPECT_NEAR(large.box.width() / double(small.box.width()), 2.0, 0.25);
  EXPECT_NEAR(large.box.height() / double(small.box.height()), 2.0, 0.3);
  // Its top left corner is at its position: the capitals start below it by the face's room
  // above them.
  EXPECT_NEAR(large.box.left(), large.position.x(), 3);
  EXPECT_GE(large.box.top(), large.position.y() - 1);
  // The room above the capitals may be at most half the text size, here 5 units; at 3 pixels a
  // unit that would be 15 pixels.
  EXPECT_LE(large.box.top(), large.position.y() + 0.5 * 10 * large.pixelsPerUnit);
}

TEST_F(NoteRenderTest, LeaderTextStandsOnTheSideThatIsTextInRightGives) {
  // The text position lies to the right of the leader point here and to the left in the next note,
  // so the two texts have to stand on opposite sides.
  append(leader({10, 20, 0}, {40, 40, 0}, kGreen, kRed));
  append(leader({90, 60, 0}, {60, 80, 0}, kGreen, kBlue));
  const auto picture = render();
  ASSERT_TRUE(picture);
  // The lines run from the leader points to the text positions.
  EXPECT_TRUE(picture->showsNear(25, 30, kGreen));
  EXPECT_TRUE(picture->showsNear(75, 70, kGreen));
  // Red colours the text alone, the line being green, so this box leaves the line out.
  const QRect right = picture->boxOf(kRed);
  const QRect left = picture->boxOf(kBlue);
  ASSERT_FALSE(right.isEmpty());
  ASSERT_FALSE(left.isEmpty());
  EXPECT_GT(right.left(), picture->pixelOf(40, 40).x());
  EXPECT_LT(left.right(), picture->pixelOf(60, 80).x());
  // Centred on the text position in height.
  EXPECT_NEAR(right.center().y(), picture->pixelOf(40, 40).y(), 3);
}

TEST_F(NoteRenderTest, MediaNotesShowTheirMarkerInTheMarkerColourAtTheirPosition) {
  auto* pictureNote = new QXNotePictrue;
  pictureNote->SetPosition({20, 50, 0});
  pictureNote->SetHatchColorIndex(kRed);
  append(pictureNote);
  auto* voice = new QXNoteVoice;
  voice->SetPosition({50, 50, 0});
  voice->SetHatchColorIndex(kGreen);
  append(voice);
  auto* video = new QXNoteVideo;
  video->SetPosition({80, 50, 0});
  video->SetHatchColorIndex(kBlue);
  append(video);
  const auto picture = render();
  ASSERT_TRUE(picture);
  // Each marker colour is used by one note, so its box encloses that marker and nothing else.
  const std::pair<std::uint16_t, double> markers[] = {{kRed, 20}, {kGreen, 50}, {kBlue, 80}};
  for (const auto& [colorIndex, x] : markers) {
    const QRect marker = picture->boxOf(colorIndex);
    ASSERT_FALSE(marker.isEmpty()) << colorIndex;
    const QPointF position = picture->pixelOf(x, 50);
    EXPECT_NEAR(marker.center().x(), position.x(), 4) << colorIndex;
    EXPECT_NEAR(marker.center().y(), position.y(), 4) << colorIndex;
    // A small mark of a fixed size on the picture.
    EXPECT_GT(marker.width(), 15) << colorIndex;
    // The bounds are in pixels, not drawing units: a marker that grew with the drawing's scale
    // could leave them.
    EXPECT_LT(marker.width(), 40) << colorIndex;
  }
}

}  // namespace
