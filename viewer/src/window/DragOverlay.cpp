// Recording the dragged entity once per sample and painting it over the cached picture.
#include "DragOverlay.h"

#include <bvad/BvDbEntity.h>

#include <QPainter>

namespace {

// Room around what was measured for pen widths, anti-aliasing and marks of a fixed size.
constexpr int kBoundsMargin = 4;
constexpr int kFixedMarkPixels = 20;
const QColor kRubberBand(0, 120, 215);

void setRubberBandPen(QPainter& painter) {
  QPen pen(kRubberBand, 1.0, Qt::DashLine);
  // Keeps the line one pixel wide whatever the painter's scale.
  pen.setCosmetic(true);
  painter.setPen(pen);
}

// Gives a null rectangle, which united() ignores, when the entity has no valid extents. Screen y
// runs downwards, so the corners need normalizing: (100, 300) and (200, 250) span 100 by 50 from
// (100, 250), and the margin makes that 140 by 90 from (80, 230).
QRect boundsOfExtents(const BvDbEntity& entity, const BvGiScreenView& view) {
  BvDbExtents extents;
  if (entity.getGeomExtents(extents) != Bvad::eOk || !extents.isValid())
    return {};
  return QRectF(view.toDevice(extents.minPoint()), view.toDevice(extents.maxPoint()))
      .normalized()
      .toAlignedRect()
      .adjusted(-kFixedMarkPixels, -kFixedMarkPixels, kFixedMarkPixels, kFixedMarkPixels);
}

}  // namespace

QRect DragOverlay::show(const BvDbEntity& entity, const BvGiScreenView& view,
                        BvGiBackground background, std::optional<QLineF> rubberBand) {
  const QRect before = bounds_;
  picture_ = QPicture();
  {
    // The painter must be gone before the picture's bounds are read, since its end completes the
    // recording.
    QPainter painter(&picture_);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    bvgiPaintEntity(painter, entity, view, background);
  }
  rubberBand_ = rubberBand;
  QRect now = picture_.boundingRect().united(boundsOfExtents(entity, view));
  if (rubberBand_)
    now = now.united(QRectF(rubberBand_->p1(), rubberBand_->p2()).normalized().toAlignedRect());
  // The margin also keeps the bounds from being null when nothing was measured, so isEmpty() is
  // false until clear().
  bounds_ = now.adjusted(-kBoundsMargin, -kBoundsMargin, kBoundsMargin, kBoundsMargin);
  return before.united(bounds_);
}

QRect DragOverlay::clear() {
  const QRect before = bounds_;
  picture_ = QPicture();
  rubberBand_.reset();
  bounds_ = QRect();
  return before;
}

void DragOverlay::paint(QPainter& painter) const {
  if (isEmpty())
    return;
  painter.drawPicture(0, 0, picture_);
  if (rubberBand_) {
    // The caller goes on painting with this painter, so the dashed pen must not stay behind.
    painter.save();
    setRubberBandPen(painter);
    painter.drawLine(*rubberBand_);
    painter.restore();
  }
}
