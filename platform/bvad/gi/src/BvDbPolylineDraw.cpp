// Polylines in the drawing context.
#include <bvad/BvDbPolyline.h>

#include <bvad/BvGiWorldDraw.h>

#include <vector>

void BvDbPolyline::worldDraw(BvGiWorldDraw& draw) const {
  const std::vector<BvGePoint3d> vertices(points().begin(), points().end());
  draw.polyline(vertices, isClosed());
}
