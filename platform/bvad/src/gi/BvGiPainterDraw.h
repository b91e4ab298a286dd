// BvGiPainterDraw: the drawing context that paints on a picture with Qt's painter.
#pragma once

#include <bvad/BvGiColorPalette.h>
#include <bvad/BvGiWorldDraw.h>

#include "gi/BvGiView.h"

class QPainter;
class QPen;

class BvGiPainterDraw : public BvGiWorldDraw {
public:
  // painter stays the caller's; it should have anti-aliasing switched on.
  BvGiPainterDraw(QPainter& painter, const BvGiView& view, BvGiBackground background);

protected:
  void worldPolyline(std::span<const BvGePoint3d> points, bool closed) override;
  void worldPolygon(std::span<const BvGePoint3d> points) override;
  void worldText(const BvGiText& text) override;
  double worldDeviceUnit() const override { return 1.0 / view_.pixelsPerUnit(); }

private:
  QPen currentPen() const;

  QPainter& painter_;
  BvGiView view_;
  BvGiBackground background_;
};
