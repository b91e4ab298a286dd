// Faces in the drawing context: their visible edges.
#include <bvad/BvDbFace.h>

#include <bvad/BvGiWorldDraw.h>

void BvDbFace::worldDraw(BvGiWorldDraw& draw) const {
  const BvArray<BvGePoint3d>& points = corners();
  const int count = points.length();
  for (int edge = 0; edge < count; ++edge)
    if (isEdgeVisibleAt(edge)) {
      const BvGePoint3d line[] = {points[edge], points[(edge + 1) % count]};
      draw.polyline(line);
    }
}
