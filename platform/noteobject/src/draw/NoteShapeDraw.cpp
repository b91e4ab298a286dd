// Lines, arrows, rectangles, ellipses, free-hand strokes and clouds.
#include "NoteDraw.h"
#include "NoteGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace NoteDraw {

namespace {

// An ellipse is drawn with chords that stay within a quarter pixel of it.
constexpr double kChordErrorPixels = 0.25;
// The lower bound keeps tiny ellipses from collapsing into a few corners; the upper bound limits
// the points for large ones on screen.
constexpr int kMinEllipseSegments = 16;
constexpr int kMaxEllipseSegments = 1024;
constexpr int kEllipseSegmentsWithoutScale = 72;

int ellipseSegments(const BvGePoint3d& first, const BvGePoint3d& opposite, double deviceUnit) {
  // Written as a negation so that NaN takes this branch too, along with zero and negative units.
  if (!(deviceUnit > 0.0))
    return kEllipseSegmentsWithoutScale;
  // Half the diagonal is at least as long as either half axis, so the segment count errs on the
  // fine side.
  const double radiusPixels = first.distanceTo(opposite) / 2.0 / deviceUnit;
  // Also keeps a zero radius out of the division below and the argument of acos above zero.
  if (radiusPixels <= kChordErrorPixels)
    return kMinEllipseSegments;
  // A chord spanning this angle strays from a circle by radius * (1 - cos(step / 2)), solved here
  // for the allowed error. A radius of 100 pixels gives acos(0.9975), a step of about 0.1415 and
  // 45 segments.
  const double step = 2.0 * std::acos(1.0 - kChordErrorPixels / radiusPixels);
  return std::clamp(static_cast<int>(std::ceil(2.0 * std::numbers::pi / step)), kMinEllipseSegments,
                    kMaxEllipseSegments);
}

// Fills outline in the background colour, then draws it in the current traits.
void drawFilledOutline(BvGiWorldDraw& draw, std::span<const BvGePoint3d> outline,
                       Background background) {
  if (background) {
    // The line colour is saved because filling uses the same current colour; it must be back
    // before the outline is drawn.
    const std::uint16_t lineColor = draw.color();
    draw.setColor(*background);
    draw.polygon(outline);
    draw.setColor(lineColor);
  }
  draw.polyline(outline, true);
}

}  // namespace

void drawLine(BvGiWorldDraw& draw, const BvGePoint3d& start, const BvGePoint3d& end) {
  const BvGePoint3d points[] = {start, end};
  draw.polyline(points);
}

void drawArrow(BvGiWorldDraw& draw, const BvGePoint3d& start, const BvGePoint3d& end,
               double arrowSize) {
  const std::vector<BvGePoint3d> head = arrowHead(start, end, arrowSize);
  // No head comes back for a zero length or an unusable size, and the arrow is then drawn as a
  // plain line.
  if (head.empty()) {
    drawLine(draw, start, end);
    return;
  }
  const double length = start.distanceTo(end);
  // For length 10 and size 4 the shaft covers 0.6 of the way and stops at the head's base. A head
  // as long as the arrow or longer leaves no room for a shaft and is drawn alone.
  if (arrowSize < length) {
    const double shaft = (length - arrowSize) / length;
    drawLine(draw, start, start + (end - start) * shaft);
  }
  draw.polygon(head);
  // The head's outline keeps its edges as crisp as the shaft's.
  draw.polyline(head, true);
}

void drawRectangle(BvGiWorldDraw& draw, const BvGePoint3d& first, const BvGePoint3d& opposite,
                   double rotation, Background background) {
  const std::array<BvGePoint3d, 4> corners = rectangleCorners(first, opposite, rotation);
  drawFilledOutline(draw, corners, background);
}

void drawEllipse(BvGiWorldDraw& draw, const BvGePoint3d& first, const BvGePoint3d& opposite,
                 double rotation, Background background) {
  const std::vector<BvGePoint3d> outline =
      ellipsePoints(first, opposite, rotation, ellipseSegments(first, opposite, draw.deviceUnit()));
  drawFilledOutline(draw, outline, background);
}

void drawFreehand(BvGiWorldDraw& draw, std::span<const BvGePoint3d> points, bool closed) {
  draw.polyline(points, closed);
}

void drawCloud(BvGiWorldDraw& draw, std::span<const BvGePoint3d> points, bool closed) {
  // Fewer than two distinct points give no arcs, so nothing is drawn.
  for (const CloudArc& arc : cloudArcs(points, closed))
    draw.circularArc(arc.center, arc.radius, arc.startAngle, arc.sweep);
}

}  // namespace NoteDraw
