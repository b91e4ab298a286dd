// Hatches in the drawing context: every loop with its arcs, filled odd-even, or the lines of
// its pattern clipped to them (an even tone where they are finer than the device).
#include <bvad/BvDbHatch.h>

#include <bvad/BvGiWorldDraw.h>

#include "BvGiBulge.h"
#include "BvGiHatchPattern.h"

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
  const std::vector<PatternLine>& pattern = patternLines();
  // Without a device (extents) a pattern covers what its loops cover.
  if (pattern.empty() || !(draw.deviceUnit() > 0.0)) {
    draw.polygons(outlines);
    return;
  }
  const BvGiPatternStrokes strokes = bvgiPatternStrokes(outlines, pattern, draw.deviceUnit());
  if (strokes.tone > 0.0) {
    draw.tone(outlines, strokes.tone);
    return;
  }
  // The pattern's dashes are its own: the lines themselves are unbroken.
  draw.setLinetype(BvDbObjectId());
  for (const auto& [start, end] : strokes.segments) {
    const BvGePoint3d segment[] = {start, end};
    draw.polyline(segment);
  }
}
