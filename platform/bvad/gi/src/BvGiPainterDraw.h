// BvGiPainterDraw: the drawing context that paints on a picture with Qt's painter.
#pragma once

#include <bvad/BvGiColorPalette.h>
#include <bvad/BvGiScreen.h>
#include <bvad/BvGiWorldDraw.h>

#include "BvGiScreenSketch.h"
#include "BvGiView.h"

#include <QColor>
#include <QRectF>

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

class QPainter;
class QPen;

class BvGiPainterDraw : public BvGiWorldDraw {
public:
  // painter stays the caller's; it should have anti-aliasing switched on. At the screen's detail
  // what lies outside the painter's device is not painted, an entity less than 2 pixels across
  // is one dot, and wide solid lines are filled areas (the painter must have no
  // transform of its own).
  BvGiPainterDraw(QPainter& painter, const BvGiView& view, BvGiBackground background,
                  BvGiDetail detail = BvGiDetail::kFull);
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
  bool worldKeepsSmallArcsRound() const override { return !screenDetail_; }
  void worldBeginEntity() override;
  void worldEndEntity() override;

private:
  // Lines and texts are drawn in the ink of the current colour, fills in the colour itself.
  QColor currentInk() const;
  QColor currentFill() const;
  QPen currentPen() const;
  void fillLoops(std::span<const std::vector<BvGePoint3d>> loops, const QColor& fill);
  QPolygonF toDevice(std::span<const BvGePoint3d> points) const;
  // A mark goes into the entity's sketch while one is held, else it is painted unless it lies
  // off the screen.
  void place(BvGiSketchMark mark, const QRectF& geometry, const QRectF& ink);
  void paint(const BvGiSketchMark& mark);
  void paintLine(const BvGiSketchLine& line);
  bool isFilledLine(const BvGiSketchMark& mark) const;
  // Fills the wide solid lines of one pen at the start of marks as one area; answers how many.
  std::size_t paintFilledLines(std::span<const BvGiSketchMark> marks);
  void paintText(const BvGiText& text, const QColor& ink);
  // The held sketch painted as it is, or as its look at the screen's detail says.
  void flushSketch();
  void finishSketch();
  // What follows is painted at once, in order with what the painter does directly.
  void paintDirectly();
  bool onScreen(const QRectF& ink) const;

  QPainter& painter_;
  BvGiView view_;
  BvGiBackground background_;
  std::optional<QColor> highlight_;
  const bool screenDetail_;
  bool sketching_ = false;
  BvGiScreenSketch sketch_;
  // What the device shows, narrowed by each viewport's clip.
  std::vector<QRectF> screens_;
};
