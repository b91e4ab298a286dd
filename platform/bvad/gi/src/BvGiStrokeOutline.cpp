// Wide lines as filled bands and corner triangles.
#include "BvGiStrokeOutline.h"

#include <algorithm>
#include <cmath>

namespace {

double signedArea(const QPolygonF& polygon) {
  double twice = 0.0;
  for (qsizetype i = 0; i < polygon.size(); ++i) {
    const QPointF& a = polygon[i];
    const QPointF& b = polygon[(i + 1) % polygon.size()];
    twice += a.x() * b.y() - b.x() * a.y();
  }
  return twice / 2.0;
}

// Adds polygon to path, always the same way round, so that overlaps add up under non-zero.
void addTurned(QPainterPath& path, QPolygonF polygon) {
  if (signedArea(polygon) < 0.0)
    std::reverse(polygon.begin(), polygon.end());
  path.addPolygon(polygon);
  path.closeSubpath();
}

// Half the width across the segment from a to b; none for a segment of no length.
QPointF halfAcross(const QPointF& a, const QPointF& b, double halfWidth) {
  const QPointF along = b - a;
  const double length = std::hypot(along.x(), along.y());
  if (!(length > 0.0))
    return {};
  return {-along.y() / length * halfWidth, along.x() / length * halfWidth};
}

// The triangle that fills the outer side of the corner at a between two bands.
void addCorner(QPainterPath& path, const QPointF& a, const QPointF& before, const QPointF& after) {
  // The bands turn left when the cross product of their sides is positive: the gap lies right.
  const double turn = before.x() * after.y() - before.y() * after.x();
  if (turn == 0.0)
    return;
  const double side = turn > 0.0 ? -1.0 : 1.0;
  addTurned(path, QPolygonF({a, a + before * side, a + after * side}));
}

}  // namespace

void bvgiAddStrokeOutline(QPainterPath& path, const QPolygonF& line, bool closed, double width) {
  path.setFillRule(Qt::WindingFill);
  const qsizetype count = line.size();
  if (count < 2)
    return;
  const double half = width / 2.0;
  const qsizetype segments = closed ? count : count - 1;
  QPointF previousAcross;
  bool hasPrevious = false;
  QPointF firstAcross;
  for (qsizetype i = 0; i < segments; ++i) {
    const QPointF& a = line[i];
    const QPointF& b = line[(i + 1) % count];
    const QPointF across = halfAcross(a, b, half);
    if (across.isNull())
      continue;
    addTurned(path, QPolygonF({a + across, b + across, b - across, a - across}));
    // The corner at a: the triangles between this band's ends and the one before.
    if (hasPrevious) {
      addCorner(path, a, previousAcross, across);
    } else {
      firstAcross = across;
    }
    previousAcross = across;
    hasPrevious = true;
  }
  if (closed && hasPrevious)
    addCorner(path, line[0], previousAcross, firstAcross);
}
