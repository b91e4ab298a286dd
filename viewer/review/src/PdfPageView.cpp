// The page coordinates of the exported drawing.
#include "PdfPageView.h"

// Flips y: on a page 800 high, device y 100 becomes 700.
QPointF PdfPageView::toPage(const BvGePoint3d& world) const {
  const QPointF device = screen.toDevice(world);
  return {device.x(), pageHeight - device.y()};
}

QRectF PdfPageView::toPage(const BvDbExtents& extents, double margin) const {
  // Normalized because the mapped corners may come out swapped, which would turn the margin
  // inwards.
  const QRectF box = QRectF(toPage(extents.minPoint()), toPage(extents.maxPoint())).normalized();
  return box.adjusted(-margin, -margin, margin, margin);
}
