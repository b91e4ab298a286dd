// Points in the drawing context: a dot of one device pixel.
#include <bvad/BvDbPoint.h>

#include <bvad/BvGiWorldDraw.h>

void BvDbPoint::worldDraw(BvGiWorldDraw& draw) const {
  const BvGePoint3d at = position();
  const BvGePoint3d dot[] = {at, {at.x + draw.deviceUnit(), at.y, at.z}};
  draw.polyline(dot);
}
