// The extents of arcs: their exact box, whichever quarters they pass through and whichever way
// they run.
#include <bvad/BvDbArc.h>
#include <bvad/BvDbCircle.h>
#include <bvad/BvDbExtents.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Arc boxes are checked against a brute-force box built from densely sampled points, and a full
// circle against its centre and radius. Angles are in radians and run counter-clockwise, so an end
// smaller than the start means the arc passes through angle 0.
constexpr double kPi = std::numbers::pi;

struct ArcCase {
  double start;
  double end;
};

TEST(ArcExtentsTest, AnArcsBoxIsItsEndsAndTheAxesItCrosses) {
  const BvGePoint3d center(10, -5, 0);
  const double radius = 100.0;
  // From 0.1 to 0.2 no axis is crossed and the ends alone give the box. From 0.3 to 2.0 the arc
  // passes pi/2, so its top is -5 + 100 = 95. From 5.5 to 0.7 it wraps through 0, and the half
  // circle has its ends exactly on the axis.
  for (const ArcCase& arc : {ArcCase{0.1, 0.2},
                             {0.3, 2.0},
                             {-0.4, 0.4},
                             {1.0, 5.0},
                             {5.5, 0.7},
                             {kPi / 2, 3 * kPi / 2},
                             {3.0, 3.2}}) {
    SCOPED_TRACE(testing::Message() << arc.start << " to " << arc.end);
    const BvDbArc entity(center, radius, arc.start, arc.end);
    BvDbExtents extents;
    ASSERT_EQ(entity.getGeomExtents(extents), Bvad::eOk);
    // The box of many points along the arc, counter-clockwise from start to end.
    const double sweep = std::fmod(arc.end - arc.start + 4 * kPi, 2 * kPi);
    double left = 1e300, right = -1e300, bottom = 1e300, top = -1e300;
    for (int i = 0; i <= 100000; ++i) {
      // For 5.5 to 0.7 the sweep is about 1.483, so the angle runs on to 6.983 without wrapping
      // back.
      const double angle = arc.start + sweep * i / 100000;
      left = std::min(left, center.x + radius * std::cos(angle));
      right = std::max(right, center.x + radius * std::cos(angle));
      bottom = std::min(bottom, center.y + radius * std::sin(angle));
      top = std::max(top, center.y + radius * std::sin(angle));
    }
    // The widest sweep, 4.0, gives steps of 0.00004, so sampling misses an extreme by about 2e-8
    // at most, well inside the tolerance.
    EXPECT_NEAR(extents.minPoint().x, left, 1e-6);
    EXPECT_NEAR(extents.maxPoint().x, right, 1e-6);
    EXPECT_NEAR(extents.minPoint().y, bottom, 1e-6);
    EXPECT_NEAR(extents.maxPoint().y, top, 1e-6);
  }
  const BvDbCircle circle(center, radius);
  BvDbExtents extents;
  ASSERT_EQ(circle.getGeomExtents(extents), Bvad::eOk);
  EXPECT_NEAR(extents.minPoint().x, center.x - radius, 1e-9);
  EXPECT_NEAR(extents.maxPoint().y, center.y + radius, 1e-9);
}

}  // namespace
