// The lines of a hatch pattern inside the hatch's loops, at the detail a device can show.
#pragma once

#include <bvad/BvDbHatch.h>
#include <bvad/BvGePoint3d.h>

#include <span>
#include <utility>
#include <vector>

struct BvGiPatternStrokes {
  // Each dash and dot as a segment from its start to its end point.
  std::vector<std::pair<BvGePoint3d, BvGePoint3d>> segments;
  // Above 0 when the lines lie too close for the device: the share of the area the pattern
  // inks, drawn as an even tone instead of the segments.
  double tone = 0.0;
};

// The pattern's lines clipped to the loops (a point is inside when the loops cross its ray an
// odd number of times), for a device on which one pixel is pixel long.
[[nodiscard]] BvGiPatternStrokes
bvgiPatternStrokes(std::span<const std::vector<BvGePoint3d>> loops,
                   std::span<const BvDbHatch::PatternLine> patternLines, double pixel);
