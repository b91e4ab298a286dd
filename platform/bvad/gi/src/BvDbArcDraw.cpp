// Arcs in the drawing context.
#include <bvad/BvDbArc.h>

#include <bvad/BvGiWorldDraw.h>

void BvDbArc::worldDraw(BvGiWorldDraw& draw) const {
  draw.circularArc(center(), radius(), startAngle(), sweepAngle());
}
