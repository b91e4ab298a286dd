// Painting a space or an entity at a screen view, and the frame of a space.
#include <bvad/BvGiScreen.h>

#include <bvad/BvDbBlockTable.h>
#include <bvad/BvDbDatabase.h>
#include <bvad/BvDbEntity.h>
#include <bvad/BvDbLayout.h>
#include <bvad/BvDbOpen.h>
#include <bvad/BvGiInk.h>

#include "BvGiExtentsDraw.h"
#include "BvGiPainterDraw.h"
#include "BvGiView.h"

#include <QPainter>

#include <algorithm>
#include <optional>

namespace {

// Free space around the drawing: a share of the picture and room for marks of a fixed size.
constexpr double kMarginShare = 0.03;
constexpr double kMarginPixels = 24.0;
// The sheet of a layout is at least A3 landscape, in millimetres from the origin.
constexpr double kSheetWidth = 420.0;
constexpr double kSheetHeight = 297.0;
const QColor kAroundSheet(224, 224, 224);
const QColor kSheetEdge(128, 128, 128);
// Line weights in model space keep their width on the screen: 96 pixels an inch.
constexpr double kScreenPixelsPerMillimetre = 96.0 / 25.4;

QColor qColorOf(BvGiRgb rgb) { return {rgb.red, rgb.green, rgb.blue}; }

bool isModelSpace(BvDbObjectId blockId) {
  BvDbObjectPointer<BvDbBlockTableRecord> block(blockId, BvDb::kForRead);
  return block && block->getName() == kBvDbModelSpace;
}

BvDbExtents extentsOfBlock(BvDbObjectId blockId) {
  BvGiExtentsDraw collector;
  collector.drawBlock(blockId);
  return collector.extents();
}

// The sheet a layout is printed on: its paper size, or A3 landscape for a layout without one,
// grown to hold what the layout draws.
BvDbExtents sheetOf(BvDbObjectId blockId, const BvDbExtents& drawn) {
  double width = kSheetWidth;
  double height = kSheetHeight;
  BvDbObjectId layoutId;
  if (BvDbObjectPointer<BvDbBlockTableRecord> block(blockId, BvDb::kForRead); block)
    layoutId = block->getLayoutId();
  if (BvDbObjectPointer<BvDbLayout> layout(layoutId, BvDb::kForRead); layout)
    if (const std::optional<BvDbLayout::PaperSize> paper = layout->paperSize()) {
      width = paper->width;
      height = paper->height;
    }
  BvDbExtents sheet({0.0, 0.0, 0.0}, {width, height, 0.0});
  sheet.addExt(drawn);
  return sheet;
}

BvGiView viewOf(const BvGiScreenView& screen) {
  return BvGiView::centered(screen.center, screen.pixelsPerUnit, screen.width, screen.height);
}

void paintSheet(QPainter& painter, const BvGiView& view, const BvDbExtents& sheet) {
  const QRectF paper =
      QRectF(view.toDevice(sheet.minPoint()), view.toDevice(sheet.maxPoint())).normalized();
  painter.fillRect(paper, qColorOf(bvgiPaperOf(BvGiBackground::kLight)));
  painter.setPen(QPen(kSheetEdge, 1.0));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(paper);
}

}  // namespace

QPointF BvGiScreenView::toDevice(const BvGePoint3d& world) const {
  return viewOf(*this).toDevice(world);
}

BvGePoint3d BvGiScreenView::toWorld(const QPointF& device) const {
  return {center.x + (device.x() - width / 2.0) / pixelsPerUnit,
          center.y - (device.y() - height / 2.0) / pixelsPerUnit, 0.0};
}

BvDbExtents bvgiSpaceFrame(BvDbDatabase& database) {
  const BvDbObjectId spaceId = database.currentSpaceId();
  if (spaceId.isNull())
    return {};
  const BvDbExtents drawn = extentsOfBlock(spaceId);
  return isModelSpace(spaceId) ? drawn : sheetOf(spaceId, drawn);
}

BvGiScreenView bvgiFitView(const BvDbExtents& frame, int width, int height) {
  const double margin = kMarginShare * std::min(width, height) + kMarginPixels;
  const BvGiView view = BvGiView::fit(frame, width, height, margin);
  return {view.worldCenter(), view.pixelsPerUnit(), width, height};
}

BvGiBackground bvgiSpaceBackground(BvDbDatabase& database, BvGiBackground modelSpace) {
  const BvDbObjectId spaceId = database.currentSpaceId();
  return spaceId.isNull() || isModelSpace(spaceId) ? modelSpace : BvGiBackground::kLight;
}

QColor bvgiSurroundColor(BvDbDatabase& database, BvGiBackground modelSpace) {
  const BvDbObjectId spaceId = database.currentSpaceId();
  return spaceId.isNull() || isModelSpace(spaceId) ? qColorOf(bvgiPaperOf(modelSpace))
                                                   : kAroundSheet;
}

void bvgiPaintSpace(QPainter& painter, BvDbDatabase& database, const BvGiScreenView& screen,
                    BvGiBackground modelSpace, const BvRxClass* leftOut, BvGiDetail detail) {
  painter.fillRect(painter.viewport(), bvgiSurroundColor(database, modelSpace));
  const BvDbObjectId spaceId = database.currentSpaceId();
  if (spaceId.isNull())
    return;
  const BvGiView view = viewOf(screen);
  const bool model = isModelSpace(spaceId);
  if (!model)
    paintSheet(painter, view, sheetOf(spaceId, extentsOfBlock(spaceId)));
  BvGiPainterDraw draw(painter, view, bvgiSpaceBackground(database, modelSpace), detail);
  // A layout's units are the sheet's millimetres.
  if (database.lineWeightDisplay())
    draw.showLineWeights(model ? kScreenPixelsPerMillimetre : view.pixelsPerUnit());
  draw.leaveOut(leftOut);
  draw.drawBlock(spaceId);
}

void bvgiPaintEntity(QPainter& painter, const BvDbEntity& entity, const BvGiScreenView& screen,
                     BvGiBackground background) {
  BvGiPainterDraw draw(painter, viewOf(screen), background);
  draw.draw(entity);
}

void bvgiPaintHighlighted(QPainter& painter, const BvDbEntity& entity, const BvGiScreenView& screen,
                          const QColor& color) {
  BvGiPainterDraw draw(painter, viewOf(screen), BvGiBackground::kLight);
  draw.setHighlight(color);
  draw.draw(entity);
}
