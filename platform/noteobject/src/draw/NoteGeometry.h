// The geometry of note shapes, in the plane of the drawing: corners, ellipses, arrow heads,
// cloud arcs.
#pragma once

#include <bvad/BvGePoint3d.h>

#include <array>
#include <numbers>
#include <span>
#include <vector>

namespace NoteDraw {

// The corners, in order round the box, of the rectangle whose sides run along rotation
// (radians) and its perpendicular and that has first and opposite as opposite corners.
std::array<BvGePoint3d, 4> rectangleCorners(const BvGePoint3d& first, const BvGePoint3d& opposite,
                                            double rotation);

// segments points round the ellipse inscribed in that rectangle, starting on its major side.
std::vector<BvGePoint3d> ellipsePoints(const BvGePoint3d& first, const BvGePoint3d& opposite,
                                       double rotation, int segments);

// The filled head of an arrow from start to end: its tip at end, its base size back along the
// arrow, a third of size wide on either side. Empty for an arrow of no length or no size.
std::vector<BvGePoint3d> arrowHead(const BvGePoint3d& start, const BvGePoint3d& end, double size);

// An arc from start through sweep radians (negative sweeps run clockwise) round center.
struct CloudArc {
  BvGePoint3d center;
  double radius = 0.0;
  double startAngle = 0.0;
  double sweep = 0.0;
};

// The included angle of every arc of a cloud.
inline constexpr double kCloudArcAngle = 150.0 * std::numbers::pi / 180.0;

// One arc between each two successive points (and from the last to the first when closed),
// bulging away from the inside of the polygon of the points. Repeated points are skipped.
std::vector<CloudArc> cloudArcs(std::span<const BvGePoint3d> points, bool closed);

}  // namespace NoteDraw
