// Circles in the drawing context.
#include <bvad/BvDbCircle.h>

#include <bvad/BvGiWorldDraw.h>

void BvDbCircle::worldDraw(BvGiWorldDraw& draw) const { draw.circle(center(), radius()); }
