// Painting lines, fills and texts with Qt's painter.
#include "gi/BvGiPainterDraw.h"

#include "gi/BvGiDashPattern.h"
#include "gi/BvGiRecordLookup.h"
#include "gi/BvGiTextLayout.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <numbers>

namespace {

// Texts smaller than this on the device are not drawn: they would be a blur.
constexpr double kSmallestTextPixels = 0.5;

QColor qColorOf(std::uint16_t colorIndex, BvGiBackground background) {
  const BvGiRgb rgb = bvgiColorOfIndex(colorIndex, background);
  return {rgb.red, rgb.green, rgb.blue};
}

}  // namespace

// A QPainter cannot be copied, so the caller's painter is used directly and must stay alive as
// long as this object draws.
BvGiPainterDraw::BvGiPainterDraw(QPainter& painter, const BvGiView& view, BvGiBackground background)
    : painter_(painter), view_(view), background_(background) {}

QPen BvGiPainterDraw::currentPen() const {
  // Lines never get thinner than one device pixel: a weight of 0.3 is drawn as 1.
  const double width = std::max(1.0, lineWeight());
  QPen pen(qColorOf(color(), background_), width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
  // Qt measures dash patterns in pen widths, so the width has to go into the calculation: a dash
  // of 6 pixels is 3 for a pen 2 pixels wide.
  const BvGiPenDashes dashes =
      bvgiPenDashes(bvgiLinetypeDashes(linetype()), view_.pixelsPerUnit(), width);
  // An empty pattern leaves the solid line the pen was made with.
  if (!dashes.pattern.isEmpty()) {
    pen.setDashPattern(dashes.pattern);
    pen.setDashOffset(dashes.offset);
  }
  return pen;
}

void BvGiPainterDraw::worldPolyline(std::span<const BvGePoint3d> points, bool closed) {
  QPolygonF device;
  device.reserve(static_cast<qsizetype>(points.size()) + 1);
  for (const BvGePoint3d& point : points)
    device.append(view_.toDevice(point));
  // drawPolyline does not close the figure, so the first point is repeated: a closed triangle has
  // 4 vertices.
  if (closed)
    device.append(device.front());
  painter_.setPen(currentPen());
  painter_.setBrush(Qt::NoBrush);
  painter_.drawPolyline(device);
}

void BvGiPainterDraw::worldPolygon(std::span<const BvGePoint3d> points) {
  QPolygonF device;
  device.reserve(static_cast<qsizetype>(points.size()));
  for (const BvGePoint3d& point : points)
    device.append(view_.toDevice(point));
  painter_.setPen(Qt::NoPen);
  painter_.setBrush(qColorOf(color(), background_));
  // With the winding rule, parts a self-crossing outline goes round twice in the same direction
  // are filled; the odd-even rule would leave them open.
  painter_.drawPolygon(device, Qt::WindingFill);
}

void BvGiPainterDraw::worldText(const BvGiText& text) {
  // For example, a height of 2.5 units at 0.1 pixels per unit gives 0.25 pixels, and the text is
  // skipped.
  if (text.height * view_.pixelsPerUnit() < kSmallestTextPixels)
    return;
  const BvGiTextLayout layout = bvgiLayOutText(text);
  // The painter applies the last transformation first: the text is scaled, then turned, then moved
  // to its position. Changing the order would also turn or stretch the position.
  painter_.save();
  painter_.translate(view_.toDevice(text.position));
  // The device's y axis points down: a counter-clockwise turn is a negative one there.
  painter_.rotate(-text.rotation * 180.0 / std::numbers::pi);
  painter_.scale(layout.unitsPerPixelAlong * view_.pixelsPerUnit(),
                 layout.unitsPerPixelAcross * view_.pixelsPerUnit());
  painter_.setFont(layout.font);
  painter_.setPen(qColorOf(color(), background_));
  // Line offsets are in drawing units and are divided back into font pixels, because the scale
  // above multiplies them again. With 0.25 units per pixel and 8 device pixels per unit, x = 5
  // becomes 20, then 40 on the device. y is negated as the device axis points down.
  for (const BvGiTextLine& line : layout.lines)
    painter_.drawText(
        QPointF(line.x / layout.unitsPerPixelAlong, -line.y / layout.unitsPerPixelAcross),
        line.text);
  // Without this the next polyline, already in device coordinates, would be transformed again.
  painter_.restore();
}
