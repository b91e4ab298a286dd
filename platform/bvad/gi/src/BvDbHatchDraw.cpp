// Solid hatches in the drawing context: every loop with its arcs, filled odd-even.
#include <bvad/BvDbHatch.h>

#include <bvad/BvGiWorldDraw.h>

#include "BvGiBulge.h"

#include <vector>

void BvDbHatch::worldDraw(BvGiWorldDraw& draw) const {
  std::vector<std::vector<BvGePoint3d>> outlines;
  for (const Loop& loop : loops()) {
    std::vector<BvGePoint3d> outline;
    const int count = loop.points.length();
    for (int i = 0; i < count; ++i)
      bvgiAppendBulgedSegment(draw, loop.points[i], loop.points[(i + 1) % count],
                              loop.bulges.isEmpty() ? 0.0 : loop.bulges[i], outline);
    outlines.push_back(outline);
  }
  draw.polygons(outlines);
}
