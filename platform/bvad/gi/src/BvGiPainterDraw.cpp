// Painting lines, fills and texts with Qt's painter.
#include "BvGiPainterDraw.h"

#include <bvad/BvGiInk.h>

#include "BvGiDashPattern.h"
#include "BvGiPictureFiles.h"
#include "BvGiRecordLookup.h"
#include "BvGiStrokeOutline.h"
#include "BvGiTextLayout.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

// Texts smaller than this on the device are not drawn: they would be a blur.
constexpr double kSmallestTextPixels = 0.5;
// Highlighted lines are this much wider, and fills this opaque.
constexpr double kHighlightExtraWidth = 2.0;
constexpr int kHighlightFillAlpha = 96;

// Texts below this height on the screen are sketched from their estimated box, not measured.
constexpr double kMeasuredTextPixels = 2.0;
// Texts below this height are their box in a share of their ink, as their strokes would be.
constexpr double kFaintTextPixels = 1.0;
constexpr double kFaintTextShare = 0.35;
// Room for anti-aliasing round the box of what a mark inks.
constexpr double kInkMargin = 1.0;
// A dot whose ink is no wider than this is one pixel.
constexpr double kOnePixelDot = 3.0;

QColor qColorOf(BvGiRgb rgb) { return {rgb.red, rgb.green, rgb.blue}; }

QRectF inkOfLine(const QRectF& geometry, double width) {
  const double grow = width / 2.0 + kInkMargin;
  return geometry.adjusted(-grow, -grow, grow, grow);
}

}  // namespace

BvGiPainterDraw::BvGiPainterDraw(QPainter& painter, const BvGiView& view, BvGiBackground background,
                                 BvGiDetail detail)
    : painter_(painter), view_(view), background_(background),
      screenDetail_(detail == BvGiDetail::kScreen) {
  if (screenDetail_ && painter.device() != nullptr)
    screens_.push_back(QRectF(0.0, 0.0, painter.device()->width(), painter.device()->height()));
}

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

QPolygonF BvGiPainterDraw::toDevice(std::span<const BvGePoint3d> points) const {
  QPolygonF device;
  device.reserve(static_cast<qsizetype>(points.size()) + 1);
  for (const BvGePoint3d& point : points)
    device.append(view_.toDevice(point));
  return device;
}

void BvGiPainterDraw::worldPolyline(std::span<const BvGePoint3d> points, bool closed) {
  BvGiSketchLine line{toDevice(points), closed, currentPen()};
  const QRectF geometry = line.points.boundingRect();
  const QRectF ink = inkOfLine(geometry, line.pen.widthF());
  place(std::move(line), geometry, ink);
}

void BvGiPainterDraw::worldPolygon(std::span<const BvGePoint3d> points) {
  BvGiSketchArea area{QPainterPath(), currentFill()};
  area.path.setFillRule(Qt::WindingFill);
  area.path.addPolygon(toDevice(points));
  area.path.closeSubpath();
  const QRectF geometry = area.path.boundingRect();
  const QRectF ink = inkOfLine(geometry, 0.0);
  place(std::move(area), geometry, ink);
}

void BvGiPainterDraw::place(BvGiSketchMark mark, const QRectF& geometry, const QRectF& ink) {
  if (sketching_)
    sketch_.add(std::move(mark), geometry, ink);
  else if (onScreen(ink))
    paint(mark);
}

bool BvGiPainterDraw::onScreen(const QRectF& ink) const {
  return screens_.empty() || ink.intersects(screens_.back());
}

void BvGiPainterDraw::paint(const BvGiSketchMark& mark) {
  if (isFilledLine(mark)) {
    static_cast<void>(paintFilledLines(std::span(&mark, 1)));
  } else if (const auto* line = std::get_if<BvGiSketchLine>(&mark)) {
    paintLine(*line);
  } else if (const auto* area = std::get_if<BvGiSketchArea>(&mark)) {
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(area->color);
    painter_.drawPath(area->path);
  } else if (const auto* text = std::get_if<BvGiSketchText>(&mark)) {
    paintText(text->text, text->ink);
  }
}

bool BvGiPainterDraw::isFilledLine(const BvGiSketchMark& mark) const {
  // A wide solid line on the screen is the area it covers, filled: Qt's stroker would lay round
  // corners of curves at every vertex.
  const auto* line = std::get_if<BvGiSketchLine>(&mark);
  return screenDetail_ && line != nullptr && line->pen.widthF() > 1.0 &&
         line->pen.style() == Qt::SolidLine;
}

std::size_t BvGiPainterDraw::paintFilledLines(std::span<const BvGiSketchMark> marks) {
  // Lines one after the other in one pen are one fill, as the arcs of a cloud.
  const QPen& pen = std::get<BvGiSketchLine>(marks.front()).pen;
  QPainterPath area;
  std::size_t count = 0;
  for (; count < marks.size() && isFilledLine(marks[count]); ++count) {
    const auto& line = std::get<BvGiSketchLine>(marks[count]);
    if (line.pen.color() != pen.color() || line.pen.widthF() != pen.widthF())
      break;
    bvgiAddStrokeOutline(area, line.points, line.closed, pen.widthF());
  }
  painter_.setPen(Qt::NoPen);
  painter_.setBrush(pen.color());
  painter_.drawPath(area);
  return count;
}

void BvGiPainterDraw::paintLine(const BvGiSketchLine& line) {
  painter_.setPen(line.pen);
  painter_.setBrush(Qt::NoBrush);
  if (line.closed && !line.points.isEmpty()) {
    QPolygonF closed = line.points;
    closed.append(closed.front());
    painter_.drawPolyline(closed);
  } else {
    painter_.drawPolyline(line.points);
  }
}

void BvGiPainterDraw::worldBeginEntity() {
  // An entity inside another (a block's, a viewport's) is sketched on its own.
  flushSketch();
  sketching_ = screenDetail_ && !highlight_;
}

void BvGiPainterDraw::worldEndEntity() {
  finishSketch();
  sketching_ = false;
}

void BvGiPainterDraw::flushSketch() {
  const std::vector<BvGiSketchMark>& marks = sketch_.marks();
  for (std::size_t i = 0; i < marks.size();) {
    if (isFilledLine(marks[i])) {
      i += paintFilledLines(std::span(marks).subspan(i));
    } else {
      paint(marks[i]);
      ++i;
    }
  }
  sketch_.clear();
}

void BvGiPainterDraw::finishSketch() {
  if (sketch_.empty())
    return;
  const BvGiSketchLook look = sketch_.look(screens_.empty() ? QRectF() : screens_.back());
  if (look == BvGiSketchLook::kWhole)
    return flushSketch();
  const QRectF ink = sketch_.ink().adjusted(kInkMargin, kInkMargin, -kInkMargin, -kInkMargin);
  const QColor color = sketch_.topColor();
  sketch_.clear();
  if (look == BvGiSketchLook::kHidden)
    return;
  // A thin entity is a dot of one pixel, as a point is; a wide one a square dot of its ink's
  // size, as its short wide lines are, and a band of wide lines its ink's box.
  if (look == BvGiSketchLook::kDot && ink.width() <= kOnePixelDot && ink.height() <= kOnePixelDot) {
    const QPointF center = ink.center();
    painter_.fillRect(QRectF(std::floor(center.x()), std::floor(center.y()), 1.0, 1.0), color);
    return;
  }
  painter_.setPen(Qt::NoPen);
  painter_.setBrush(color);
  painter_.drawRect(ink);
}

void BvGiPainterDraw::paintDirectly() {
  flushSketch();
  sketching_ = false;
}

void BvGiPainterDraw::worldPolygons(std::span<const std::vector<BvGePoint3d>> loops) {
  BvGiSketchArea area{QPainterPath(), currentFill()};
  area.path.setFillRule(Qt::OddEvenFill);
  for (const std::vector<BvGePoint3d>& loop : loops) {
    area.path.addPolygon(toDevice(loop));
    area.path.closeSubpath();
  }
  const QRectF geometry = area.path.boundingRect();
  const QRectF ink = inkOfLine(geometry, 0.0);
  place(std::move(area), geometry, ink);
}

void BvGiPainterDraw::worldTone(std::span<const std::vector<BvGePoint3d>> loops, double share) {
  paintDirectly();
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
  paintDirectly();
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
  paintDirectly();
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
    path.addPolygon(toDevice(loop));
    path.closeSubpath();
  }
  painter_.setPen(Qt::NoPen);
  painter_.setBrush(fill);
  painter_.drawPath(path);
}

bool BvGiPainterDraw::worldBeginClip(std::span<const BvGePoint3d> outline) {
  if (highlight_)
    return false;
  paintDirectly();
  const QPolygonF device = toDevice(outline);
  if (!screens_.empty())
    screens_.push_back(screens_.back().intersected(device.boundingRect()));
  painter_.save();
  QPainterPath path;
  path.addPolygon(device);
  path.closeSubpath();
  painter_.setClipPath(path, painter_.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
  return true;
}

void BvGiPainterDraw::worldEndClip() {
  flushSketch();
  if (screens_.size() > 1)
    screens_.pop_back();
  painter_.restore();
}

void BvGiPainterDraw::worldText(const BvGiText& text) {
  const double heightPixels = text.height * view_.pixelsPerUnit();
  if (heightPixels < kSmallestTextPixels)
    return;
  if (!screenDetail_)
    return paintText(text, currentInk());
  // The box of the text on the device: measured, or estimated for a text too low to read.
  const BvGiTextBox box =
      heightPixels < kMeasuredTextPixels ? bvgiEstimatedTextBox(text) : bvgiTextBox(text);
  const double c = std::cos(text.rotation);
  const double s = std::sin(text.rotation);
  QPolygonF corners;
  for (const auto& [x, y] : std::array<std::pair<double, double>, 4>{{{box.left, box.bottom},
                                                                      {box.right, box.bottom},
                                                                      {box.right, box.top},
                                                                      {box.left, box.top}}})
    corners.append(view_.toDevice(
        {text.position.x + x * c - y * s, text.position.y + x * s + y * c, text.position.z}));
  const QRectF geometry = corners.boundingRect();
  // The characters lean by the oblique angle: up to a height more on either side.
  const QRectF ink = inkOfLine(geometry, 2.0 * heightPixels);
  if (heightPixels >= kFaintTextPixels)
    return place(BvGiSketchText{text, currentInk()}, geometry, ink);
  // Characters less than a pixel high are a faint line.
  QColor faint = currentInk();
  faint.setAlphaF(static_cast<float>(kFaintTextShare));
  BvGiSketchArea line{QPainterPath(), faint};
  line.path.addPolygon(corners);
  line.path.closeSubpath();
  place(std::move(line), geometry, ink);
}

void BvGiPainterDraw::paintText(const BvGiText& text, const QColor& ink) {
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
  painter_.setPen(ink);
  for (const BvGiTextLine& line : layout.lines)
    painter_.drawText(
        QPointF(line.x / layout.unitsPerPixelAlong, -line.y / layout.unitsPerPixelAcross),
        line.text);
  painter_.restore();
}
