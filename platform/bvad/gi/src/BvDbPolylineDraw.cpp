// Polylines in the drawing context: arcs for bulges, filled bands for widths.
#include <bvad/BvDbPolyline.h>

#include <bvad/BvGiWorldDraw.h>

#include "BvGiBulge.h"

#include <cmath>
#include <vector>

namespace {

double valueAt(const BvArray<double>& values, int index) {
  return values.isEmpty() ? 0.0 : values[index];
}

// The band around points, its width growing evenly along them from startWidth to endWidth.
std::vector<BvGePoint3d> bandAround(const std::vector<BvGePoint3d>& points, double startWidth,
                                    double endWidth) {
  std::vector<double> along{0.0};
  for (std::size_t i = 1; i < points.size(); ++i)
    along.push_back(along.back() +
                    std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y));
  const double total = along.back() > 0.0 ? along.back() : 1.0;
  std::vector<BvGePoint3d> left;
  std::vector<BvGePoint3d> right;
  for (std::size_t i = 0; i < points.size(); ++i) {
    // The direction at a point: from the one before to the one after.
    const BvGePoint3d& before = points[i == 0 ? 0 : i - 1];
    const BvGePoint3d& after = points[i + 1 < points.size() ? i + 1 : i];
    const double dx = after.x - before.x;
    const double dy = after.y - before.y;
    const double length = std::hypot(dx, dy);
    if (!(length > 0.0))
      continue;
    const double half = (startWidth + (endWidth - startWidth) * along[i] / total) / 2.0;
    const double nx = -dy / length * half;
    const double ny = dx / length * half;
    left.push_back({points[i].x + nx, points[i].y + ny, points[i].z});
    right.push_back({points[i].x - nx, points[i].y - ny, points[i].z});
  }
  left.insert(left.end(), right.rbegin(), right.rend());
  return left;
}

}  // namespace

void BvDbPolyline::worldDraw(BvGiWorldDraw& draw) const {
  const BvArray<BvGePoint3d>& vertices = points();
  const int count = vertices.length();
  const int segmentCount = isClosed() ? count : count - 1;
  // Thin segments are drawn as one line for as long as they follow each other, so that their
  // linetype runs on across vertices.
  std::vector<BvGePoint3d> thin;
  const auto flushThin = [&] {
    if (thin.size() >= 2)
      draw.polyline(thin);
    thin.clear();
  };
  for (int i = 0; i < segmentCount; ++i) {
    const BvGePoint3d& start = vertices[i];
    const BvGePoint3d& end = vertices[(i + 1) % count];
    std::vector<BvGePoint3d> segment;
    bvgiAppendBulgedSegment(draw, start, end, valueAt(bulges(), i), segment);
    segment.push_back(end);
    const double startWidth = valueAt(startWidths(), i);
    const double endWidth = valueAt(endWidths(), i);
    if (startWidth > 0.0 || endWidth > 0.0) {
      flushThin();
      draw.polygon(bandAround(segment, startWidth, endWidth));
      continue;
    }
    if (!thin.empty())
      thin.pop_back();
    thin.insert(thin.end(), segment.begin(), segment.end());
  }
  flushThin();
}
