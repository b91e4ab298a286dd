// Lines in the drawing context.
#include <bvad/BvDbLine.h>

#include <bvad/BvGiWorldDraw.h>

void BvDbLine::worldDraw(BvGiWorldDraw& draw) const {
  const BvGePoint3d points[] = {startPoint(), endPoint()};
  draw.polyline(points);
}
