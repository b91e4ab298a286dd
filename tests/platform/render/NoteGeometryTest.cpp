// The geometry of note shapes: turned rectangles, ellipses, arrow heads, cloud arcs.
#include <NoteGeometry.h>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using NoteDraw::CloudArc;

// Checks the calculations behind the note shapes on plain coordinates, without a drawing or a
// picture. Each test gives points to a NoteDraw function and compares the result with corners
// worked out by hand, or counts the parts. Points are compared in x and y to within 1e-9, and z is
// not looked at. For clouds, helpers turn an arc's centre, radius, start angle and sweep back into
// points, so the arcs can be compared with the path they follow.
void expectNear(const BvGePoint3d& actual, const BvGePoint3d& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-9);
  EXPECT_NEAR(actual.y, expected.y, 1e-9);
}

TEST(NoteGeometryTest, RectangleCornersFollowItsRotation) {
  const auto square = NoteDraw::rectangleCorners({0, 0, 0}, {4, 2, 0}, 0.0);
  // The given points are corners 0 and 2; corners 1 and 3 are derived. Corner 1 is reached from
  // the first point along the first side.
  expectNear(square[1], {4, 0, 0});
  expectNear(square[3], {0, 2, 0});
  // Turned by 45 degrees, the diagonal from (0, 0) to (0, 2) is the diagonal of a square.
  const auto turned = NoteDraw::rectangleCorners({0, 0, 0}, {0, 2, 0}, std::numbers::pi / 4);
  expectNear(turned[0], {0, 0, 0});
  // The first side runs along (0.707, 0.707). The diagonal (0, 2) measures 1.414 along it, which
  // leads to (1, 1).
  expectNear(turned[1], {1, 1, 0});
  expectNear(turned[2], {0, 2, 0});
  expectNear(turned[3], {-1, 1, 0});
}

TEST(NoteGeometryTest, EllipseTouchesTheMiddlesOfTheRectangleSides) {
  const auto points = NoteDraw::ellipsePoints({0, 0, 0}, {0, 2, 0}, std::numbers::pi / 4, 4);
  ASSERT_EQ(points.size(), 4u);
  // The rectangle is the turned square of the test above. Its side from (1, 1) to (0, 2) has its
  // middle at (0.5, 1.5), and the other points follow counter-clockwise.
  expectNear(points[0], {0.5, 1.5, 0});
  expectNear(points[1], {-0.5, 1.5, 0});
  expectNear(points[2], {-0.5, 0.5, 0});
  expectNear(points[3], {0.5, 0.5, 0});
}

TEST(NoteGeometryTest, ArrowHeadHasItsTipAtTheEndAndItsSizeAlongTheArrow) {
  const auto head = NoteDraw::arrowHead({0, 0, 0}, {0, 10, 0}, 3);
  ASSERT_EQ(head.size(), 3u);
  expectNear(head[0], {0, 10, 0});
  // The base lies 3 units back from the tip, at y = 7, and reaches a third of the size, 1 unit, to
  // each side; the left corner comes first.
  expectNear(head[1], {-1, 7, 0});
  expectNear(head[2], {1, 7, 0});
  // Equal end points give no direction and a size of zero gives no area, so both yield an empty
  // list.
  EXPECT_TRUE(NoteDraw::arrowHead({1, 1, 0}, {1, 1, 0}, 3).empty());
  EXPECT_TRUE(NoteDraw::arrowHead({0, 0, 0}, {1, 1, 0}, 0).empty());
}

// The point in the middle of the arc.
BvGePoint3d middleOf(const CloudArc& arc) {
  // The sweep carries a sign, so adding half of it reaches the middle whichever way the arc runs.
  const double angle = arc.startAngle + arc.sweep / 2.0;
  return {arc.center.x + arc.radius * std::cos(angle), arc.center.y + arc.radius * std::sin(angle),
          0};
}

BvGePoint3d endOf(const CloudArc& arc) {
  const double angle = arc.startAngle + arc.sweep;
  return {arc.center.x + arc.radius * std::cos(angle), arc.center.y + arc.radius * std::sin(angle),
          0};
}

TEST(NoteGeometryTest, CloudArcsJoinTheirPointsAndBulgeOutwardEitherWayRound) {
  // The same square in both directions. Arcs that always curved to one side of the path would
  // bulge inward for one of them.
  const BvGePoint3d counterClockwise[] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
  const BvGePoint3d clockwise[] = {{0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}};
  for (const auto& points :
       {std::span<const BvGePoint3d>(counterClockwise), std::span<const BvGePoint3d>(clockwise)}) {
    const auto arcs = NoteDraw::cloudArcs(points, true);
    ASSERT_EQ(arcs.size(), 4u);
    for (std::size_t i = 0; i < arcs.size(); ++i) {
      const CloudArc& arc = arcs[i];
      const BvGePoint3d start{arc.center.x + arc.radius * std::cos(arc.startAngle),
                              arc.center.y + arc.radius * std::sin(arc.startAngle), 0};
      expectNear(start, points[i]);
      // The remainder leads the last arc back to the first point.
      expectNear(endOf(arc), points[(i + 1) % points.size()]);
      // Every arc's middle lies outside the square of the points.
      const BvGePoint3d middle = middleOf(arc);
      EXPECT_TRUE(middle.x < 0 || middle.x > 10 || middle.y < 0 || middle.y > 10)
          << "arc " << i << " middle " << middle.x << "," << middle.y;
    }
  }
}

TEST(NoteGeometryTest, OpenCloudHasNoClosingArcAndRepeatedPointsAreSkipped) {
  const BvGePoint3d points[] = {{0, 0, 0}, {10, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 0, 0}};
  // The five points have four steps between them, and the one from (10, 0) to itself is dropped.
  EXPECT_EQ(NoteDraw::cloudArcs(points, false).size(), 3u);
  // Closed, the last point equal to the first adds no arc of no length.
  EXPECT_EQ(NoteDraw::cloudArcs(points, true).size(), 3u);
  // Once the repeat is skipped a single point is left, and no arc can start and end there.
  const BvGePoint3d single[] = {{1, 1, 0}, {1, 1, 0}};
  EXPECT_TRUE(NoteDraw::cloudArcs(single, true).empty());
}

}  // namespace
