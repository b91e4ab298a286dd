// Where the drawing lies on the exported PDF page: world points to the page's own coordinates
// (points of 1/72 inch from the page's lower left corner, y up).
#pragma once

#include <bvad/BvDbExtents.h>
#include <bvad/BvGiScreen.h>

#include <QPointF>
#include <QRectF>

struct PdfPageView {
  BvGiScreenView screen;  // the painter's view: device units are points, y down
  double pageHeight = 0.0;

  [[nodiscard]] QPointF toPage(const BvGePoint3d& world) const;
  // The page box of extents (which must be valid), grown by margin points on every side.
  [[nodiscard]] QRectF toPage(const BvDbExtents& extents, double margin) const;
};
