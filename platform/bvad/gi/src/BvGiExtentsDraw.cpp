// Extents: the points of lines and fills, the turned box of texts.
#include "BvGiExtentsDraw.h"

#include <cmath>

// The closed flag goes unused because a closing edge runs between two points already added, so it
// cannot widen the box.
void BvGiExtentsDraw::worldPolyline(std::span<const BvGePoint3d> points, bool) {
  for (const BvGePoint3d& point : points)
    extents_.addPoint(point);
}

void BvGiExtentsDraw::worldPolygon(std::span<const BvGePoint3d> points) {
  for (const BvGePoint3d& point : points)
    extents_.addPoint(point);
}

void BvGiExtentsDraw::worldText(const BvGiText& text) {
  const BvGiTextBox box = bvgiTextBox(text);
  const double c = std::cos(text.rotation);
  const double s = std::sin(text.rotation);
  // All four corners are turned, since any may be outermost: a 4 by 1 box from the origin, turned
  // 90 degrees, spans x -1 to 0.
  for (const double x : {box.left, box.right})
    for (const double y : {box.bottom, box.top})
      extents_.addPoint(
          {text.position.x + x * c - y * s, text.position.y + x * s + y * c, text.position.z});
}
