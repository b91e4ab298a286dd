// The arc of a bulged segment: its centre from the chord and the bulge.
#include "BvGiBulge.h"

#include <cmath>

void bvgiAppendBulgedSegment(const BvGiWorldDraw& draw, const BvGePoint3d& start,
                             const BvGePoint3d& end, double bulge, std::vector<BvGePoint3d>& out) {
  const BvGeVector3d chord = end - start;
  const double length = std::hypot(chord.x, chord.y);
  if (bulge == 0.0 || !std::isfinite(bulge) || !(length > 0.0)) {
    out.push_back(start);
    return;
  }
  // The centre lies on the chord's perpendicular, to the left of it for a counter-clockwise
  // arc of less than half a turn.
  const double sweep = 4.0 * std::atan(bulge);
  const double offset = length * (1.0 - bulge * bulge) / (4.0 * bulge);
  const BvGePoint3d center{(start.x + end.x) / 2.0 - chord.y / length * offset,
                           (start.y + end.y) / 2.0 + chord.x / length * offset, start.z};
  const double radius = std::hypot(start.x - center.x, start.y - center.y);
  const double startAngle = std::atan2(start.y - center.y, start.x - center.x);
  std::vector<BvGePoint3d> arc = draw.arcPoints(center, radius, startAngle, sweep);
  if (arc.empty()) {
    out.push_back(start);
    return;
  }
  arc.front() = start;
  out.insert(out.end(), arc.begin(), arc.end() - 1);
}
