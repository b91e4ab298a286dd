// Painting lines, fills and texts with Qt's painter.
#include "BvGiPainterDraw.h"

#include <bvad/BvGiInk.h>

#include "BvGiDashPattern.h"
#include "BvGiPictureFiles.h"
#include "BvGiRecordLookup.h"
#include "BvGiTextLayout.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <numbers>

namespace {

// Texts smaller than this on the device are not drawn: they would be a blur.
constexpr double kSmallestTextPixels = 0.5;
// Highlighted lines are this much wider, and fills this opaque.
constexpr double kHighlightExtraWidth = 2.0;
constexpr int kHighlightFillAlpha = 96;

QColor qColorOf(BvGiRgb rgb) { return {rgb.red, rgb.green, rgb.blue}; }

}  // namespace

BvGiPainterDraw::BvGiPainterDraw(QPainter& painter, const BvGiView& view, BvGiBackground background)
    : painter_(painter), view_(view), background_(background) {}

void BvGiPainterDraw::setHighlight(const QColor& color) { highlight_ = color; }

QColor BvGiPainterDraw::currentInk() const {
  if (highlight_)
    return *highlight_;
  return qColorOf(trueColor() ? bvgiInkOfColor(*trueColor(), background_)
                              : bvgiInkOfIndex(color(), background_));
}

QColor BvGiPainterDraw::currentFill() const {
  if (!highlight_)
    return qColorOf(trueColor() ? *trueColor() : bvgiColorOfIndex(color(), background_));
  QColor fill = *highlight_;
  fill.setAlpha(kHighlightFillAlpha);
  return fill;
}

QPen BvGiPainterDraw::currentPen() const {
  const double width = std::max(1.0, lineWeight()) + (highlight_ ? kHighlightExtraWidth : 0.0);
  QPen pen(currentInk(), width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
  const BvGiPenDashes dashes =
      bvgiPenDashes(bvgiLinetypeDashes(linetype()), view_.pixelsPerUnit() * linetypeScale(), width);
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
  painter_.setBrush(currentFill());
  painter_.drawPolygon(device, Qt::WindingFill);
}

void BvGiPainterDraw::worldPolygons(std::span<const std::vector<BvGePoint3d>> loops) {
  fillLoops(loops, currentFill());
}

void BvGiPainterDraw::worldTone(std::span<const std::vector<BvGePoint3d>> loops, double share) {
  if (highlight_) {
    fillLoops(loops, currentFill());
    return;
  }
  // A tone stands for lines: the ink of the colour, as much of it as the lines would cover.
  QColor ink = currentInk();
  ink.setAlphaF(static_cast<float>(share));
  fillLoops(loops, ink);
}

void BvGiPainterDraw::worldPaperPolygon(std::span<const BvGePoint3d> points) {
  if (highlight_) {
    worldPolygon(points);
    return;
  }
  const std::vector<BvGePoint3d> loop(points.begin(), points.end());
  fillLoops(std::span(&loop, 1), qColorOf(bvgiPaperOf(background_)));
}

bool BvGiPainterDraw::worldImage(const std::string& path, const BvGePoint3d& corner,
                                 const BvGeVector3d& width, const BvGeVector3d& height,
                                 std::span<const BvGePoint3d> clip) {
  const std::optional<QImage> picture = bvgiPictureOfFile(path);
  if (!picture || picture->isNull())
    return false;
  // The picture's rows run down from its top: its top left lies at corner + height.
  const QPointF origin = view_.toDevice(corner + height);
  const QPointF across = view_.toDevice(corner + height + width) - origin;
  const QPointF down = view_.toDevice(corner) - origin;
  const QTransform place(across.x() / picture->width(), across.y() / picture->width(),
                         down.x() / picture->height(), down.y() / picture->height(), origin.x(),
                         origin.y());
  painter_.save();
  if (!clip.empty()) {
    QPolygonF outline;
    for (const BvGePoint3d& point : clip)
      outline.append(view_.toDevice(point));
    QPainterPath cut;
    cut.addPolygon(outline);
    cut.closeSubpath();
    painter_.setClipPath(cut, Qt::IntersectClip);
  }
  painter_.setTransform(place, true);
  painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter_.drawImage(QPointF(0.0, 0.0), *picture);
  painter_.restore();
  return true;
}

void BvGiPainterDraw::fillLoops(std::span<const std::vector<BvGePoint3d>> loops,
                                const QColor& fill) {
  QPainterPath path;
  path.setFillRule(Qt::OddEvenFill);
  for (const std::vector<BvGePoint3d>& loop : loops) {
    QPolygonF device;
    device.reserve(static_cast<qsizetype>(loop.size()));
    for (const BvGePoint3d& point : loop)
      device.append(view_.toDevice(point));
    path.addPolygon(device);
    path.closeSubpath();
  }
  painter_.setPen(Qt::NoPen);
  painter_.setBrush(fill);
  painter_.drawPath(path);
}

bool BvGiPainterDraw::worldBeginClip(std::span<const BvGePoint3d> outline) {
  if (highlight_)
    return false;
  QPolygonF device;
  device.reserve(static_cast<qsizetype>(outline.size()));
  for (const BvGePoint3d& point : outline)
    device.append(view_.toDevice(point));
  painter_.save();
  QPainterPath path;
  path.addPolygon(device);
  path.closeSubpath();
  painter_.setClipPath(path, painter_.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
  return true;
}

void BvGiPainterDraw::worldEndClip() { painter_.restore(); }

void BvGiPainterDraw::worldText(const BvGiText& text) {
  if (text.height * view_.pixelsPerUnit() < kSmallestTextPixels)
    return;
  const BvGiTextLayout layout = bvgiLayOutText(text);
  painter_.save();
  painter_.translate(view_.toDevice(text.position));
  // The device's y axis points down: a counter-clockwise turn is a negative one there.
  painter_.rotate(-text.rotation * 180.0 / std::numbers::pi);
  painter_.scale(layout.unitsPerPixelAlong * view_.pixelsPerUnit(),
                 layout.unitsPerPixelAcross * view_.pixelsPerUnit());
  // The characters lean by the oblique angle: up the text, x grows by tan(oblique) of the height.
  // The device's y points down and the scale stretches x by the width factor.
  if (text.oblique != 0.0)
    painter_.shear(-std::tan(text.oblique) * layout.unitsPerPixelAcross / layout.unitsPerPixelAlong,
                   0.0);
  painter_.setFont(layout.font);
  painter_.setPen(currentInk());
  for (const BvGiTextLine& line : layout.lines)
    painter_.drawText(
        QPointF(line.x / layout.unitsPerPixelAlong, -line.y / layout.unitsPerPixelAcross),
        line.text);
  painter_.restore();
}
