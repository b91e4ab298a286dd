// BvGiPainterDraw: the drawing context that paints on a picture with Qt's painter.
#pragma once

#include <bvad/BvGiColorPalette.h>
#include <bvad/BvGiWorldDraw.h>

#include "BvGiView.h"

#include <QColor>

#include <optional>

class QPainter;
class QPen;

class BvGiPainterDraw : public BvGiWorldDraw {
public:
  // painter stays the caller's; it should have anti-aliasing switched on.
  BvGiPainterDraw(QPainter& painter, const BvGiView& view, BvGiBackground background);
  // Draws everything in that colour, lines a little wider: selected entities.
  void setHighlight(const QColor& color);

protected:
  void worldPolyline(std::span<const BvGePoint3d> points, bool closed) override;
  void worldPolygon(std::span<const BvGePoint3d> points) override;
  void worldPolygons(std::span<const std::vector<BvGePoint3d>> loops) override;
  void worldText(const BvGiText& text) override;
  void worldTone(std::span<const std::vector<BvGePoint3d>> loops, double share) override;
  void worldPaperPolygon(std::span<const BvGePoint3d> points) override;
  bool worldImage(const std::string& path, const BvGePoint3d& corner, const BvGeVector3d& width,
                  const BvGeVector3d& height, std::span<const BvGePoint3d> clip) override;
  double worldDeviceUnit() const override { return 1.0 / view_.pixelsPerUnit(); }
  // Viewport contents are painted, clipped, except in a highlight (the frame alone is picked).
  bool worldBeginClip(std::span<const BvGePoint3d> outline) override;
  void worldEndClip() override;

private:
  // Lines and texts are drawn in the ink of the current colour, fills in the colour itself.
  QColor currentInk() const;
  QColor currentFill() const;
  QPen currentPen() const;
  void fillLoops(std::span<const std::vector<BvGePoint3d>> loops, const QColor& fill);

  QPainter& painter_;
  BvGiView view_;
  BvGiBackground background_;
  std::optional<QColor> highlight_;
};
