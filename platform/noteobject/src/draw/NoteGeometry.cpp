// Note shapes: turned rectangles, inscribed ellipses, arrow heads and the arcs of clouds.
#include "NoteGeometry.h"

#include <cmath>
#include <numbers>

namespace NoteDraw {

namespace {

// Points closer than this are one point of a cloud.
constexpr double kSamePoint = 1e-9;

// Twice the signed area of the polygon: positive when its points run counter-clockwise.
double twiceSignedArea(std::span<const BvGePoint3d> points) {
  double sum = 0.0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const BvGePoint3d& a = points[i];
    const BvGePoint3d& b = points[(i + 1) % points.size()];
    sum += a.x * b.y - b.x * a.y;
  }
  return sum;
}

// The arc from a to b that bulges to the right of the way from a to b (to the left when
// bulgeLeft).
CloudArc arcBetween(const BvGePoint3d& a, const BvGePoint3d& b, bool bulgeLeft) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double chord = std::hypot(dx, dy);
  const double half = kCloudArcAngle / 2.0;
  CloudArc arc;
  arc.radius = chord / (2.0 * std::sin(half));
  // The centre lies on the other side of the chord than the bulge.
  const double toCenter = arc.radius * std::cos(half) / chord;
  const double side = bulgeLeft ? 1.0 : -1.0;
  arc.center = {(a.x + b.x) / 2.0 + side * dy * toCenter, (a.y + b.y) / 2.0 - side * dx * toCenter,
                a.z};
  arc.startAngle = std::atan2(a.y - arc.center.y, a.x - arc.center.x);
  arc.sweep = bulgeLeft ? -kCloudArcAngle : kCloudArcAngle;
  return arc;
}

}  // namespace

std::array<BvGePoint3d, 4> rectangleCorners(const BvGePoint3d& first, const BvGePoint3d& opposite,
                                            double rotation) {
  const double ux = std::cos(rotation);
  const double uy = std::sin(rotation);
  const double dx = opposite.x - first.x;
  const double dy = opposite.y - first.y;
  const double along = dx * ux + dy * uy;
  const double across = -dx * uy + dy * ux;
  return {first, BvGePoint3d(first.x + along * ux, first.y + along * uy, first.z), opposite,
          BvGePoint3d(first.x - across * uy, first.y + across * ux, first.z)};
}

std::vector<BvGePoint3d> ellipsePoints(const BvGePoint3d& first, const BvGePoint3d& opposite,
                                       double rotation, int segments) {
  const std::array<BvGePoint3d, 4> corners = rectangleCorners(first, opposite, rotation);
  const BvGePoint3d center{(first.x + opposite.x) / 2.0, (first.y + opposite.y) / 2.0, first.z};
  // Half axes: half of each side of the rectangle, as vectors.
  const BvGeVector3d alongHalf = (corners[1] - corners[0]) * 0.5;
  const BvGeVector3d acrossHalf = (corners[3] - corners[0]) * 0.5;
  std::vector<BvGePoint3d> points;
  points.reserve(static_cast<std::size_t>(std::max(segments, 0)));
  for (int i = 0; i < segments; ++i) {
    const double angle = 2.0 * std::numbers::pi * i / segments;
    points.push_back(center + alongHalf * std::cos(angle) + acrossHalf * std::sin(angle));
  }
  return points;
}

std::vector<BvGePoint3d> arrowHead(const BvGePoint3d& start, const BvGePoint3d& end, double size) {
  const double length = start.distanceTo(end);
  if (!(length > 0.0) || !(size > 0.0) || !std::isfinite(size))
    return {};
  const double ux = (end.x - start.x) / length;
  const double uy = (end.y - start.y) / length;
  const double halfWidth = size / 3.0;
  const BvGePoint3d base{end.x - ux * size, end.y - uy * size, end.z};
  return {end, BvGePoint3d(base.x - uy * halfWidth, base.y + ux * halfWidth, end.z),
          BvGePoint3d(base.x + uy * halfWidth, base.y - ux * halfWidth, end.z)};
}

std::vector<CloudArc> cloudArcs(std::span<const BvGePoint3d> points, bool closed) {
  std::vector<BvGePoint3d> distinct;
  for (const BvGePoint3d& point : points)
    if (distinct.empty() || distinct.back().distanceTo(point) > kSamePoint)
      distinct.push_back(point);
  if (closed && distinct.size() > 2 && distinct.back().distanceTo(distinct.front()) <= kSamePoint)
    distinct.pop_back();
  if (distinct.size() < 2)
    return {};
  // Counter-clockwise points have the inside on their left: the arcs bulge to the right.
  const bool bulgeLeft = twiceSignedArea(distinct) < 0.0;
  std::vector<CloudArc> arcs;
  for (std::size_t i = 0; i + 1 < distinct.size(); ++i)
    arcs.push_back(arcBetween(distinct[i], distinct[i + 1], bulgeLeft));
  if (closed && distinct.size() > 2)
    arcs.push_back(arcBetween(distinct.back(), distinct.front(), bulgeLeft));
  return arcs;
}

}  // namespace NoteDraw
