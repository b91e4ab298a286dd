// Rendering the current layout of a drawing to a PNG picture.
#include <bvad/BvGiRender.h>

#include <bvad/BvDbBlockTable.h>
#include <bvad/BvDbDatabase.h>
#include <bvad/BvDbOpen.h>

#include "gi/BvGiExtentsDraw.h"
#include "gi/BvGiPainterDraw.h"
#include "gi/BvGiTextLayout.h"
#include "gi/BvGiView.h"

#include <QImage>
#include <QPainter>
#include <QString>

#include <exception>

namespace {

// Renders the block of the drawing's current space into a PNG picture. bvgiRenderToPng checks the
// arguments and turns exceptions into error text, and render does the work. The block is drawn
// twice: first into an extents collector that tells how much room it takes, then through a painter
// whose view is fitted to that frame. Model space is framed by its own extents, another layout by
// a sheet painted beneath it. Each failure gives false with error filled in.
constexpr int kLargestSide = 16384;
// Free space around the drawing: a share of the picture and room for marks of a fixed size.
constexpr double kMarginShare = 0.03;
constexpr double kMarginPixels = 24.0;
// The sheet of a layout is at least A3 landscape, in millimetres from the origin.
constexpr double kSheetWidth = 420.0;
constexpr double kSheetHeight = 297.0;
const QColor kPictureBackground(Qt::white);
const QColor kAroundSheet(224, 224, 224);
const QColor kSheetEdge(128, 128, 128);

// A block that cannot be opened counts as not being model space, so it is framed by a sheet.
bool isModelSpace(BvDbObjectId blockId) {
  BvDbObjectPointer<BvDbBlockTableRecord> block(blockId, BvDb::kForRead);
  return block && block->getName() == kBvDbModelSpace;
}

BvDbExtents extentsOfBlock(BvDbObjectId blockId) {
  BvGiExtentsDraw collector;
  collector.drawBlock(blockId);
  return collector.extents();
}

// The sheet a layout is printed on: A3 landscape, grown to hold what the layout draws.
BvDbExtents sheetOf(const BvDbExtents& drawn) {
  // The sheet starts at full size and addExt can only enlarge it: a drawing that reaches x = 500
  // widens it from 420 to 500, while one that lies inside leaves it unchanged.
  BvDbExtents sheet({0.0, 0.0, 0.0}, {kSheetWidth, kSheetHeight, 0.0});
  sheet.addExt(drawn);
  return sheet;
}

void paintSheet(QPainter& painter, const BvGiView& view, const BvDbExtents& sheet) {
  painter.fillRect(painter.viewport(), kAroundSheet);
  // The two corners may swap sides when mapped to the picture, so normalized() reorders them to
  // give a width and height that are not negative.
  const QRectF paper =
      QRectF(view.toDevice(sheet.minPoint()), view.toDevice(sheet.maxPoint())).normalized();
  painter.fillRect(paper, kPictureBackground);
  painter.setPen(QPen(kSheetEdge, 1.0));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(paper);
}

bool render(BvDbDatabase& database, const std::string& pngPath, int width, int height,
            std::string& error) {
  const BvDbObjectId spaceId = database.currentSpaceId();
  if (spaceId.isNull()) {
    error = "the drawing has no current layout";
    return false;
  }
  const bool model = isModelSpace(spaceId);
  const BvDbExtents drawn = extentsOfBlock(spaceId);
  const BvDbExtents frame = model ? drawn : sheetOf(drawn);
  // The shorter side sets the share: a 1000 x 800 picture gets 0.03 * 800 + 24 = 48 pixels.
  const double margin = kMarginShare * std::min(width, height) + kMarginPixels;
  const BvGiView view = BvGiView::fit(frame, width, height, margin);

  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  // QImage signals a failed allocation with a null image, not with an exception, so the catch in
  // bvgiRenderToPng would not notice it.
  if (image.isNull()) {
    error = "not enough memory for a picture of " + std::to_string(width) + " x " +
            std::to_string(height) + " pixels";
    return false;
  }
  // A new QImage holds uninitialised pixels, so it must be filled before anything is painted.
  image.fill(kPictureBackground);
  {
    // The inner scope destroys the painter, which ends the painting on the image before it is
    // saved.
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    if (!model)
      paintSheet(painter, view, frame);
    BvGiPainterDraw draw(painter, view, BvGiBackground::kLight);
    draw.drawBlock(spaceId);
  }
  if (!image.save(QString::fromStdString(pngPath), "PNG")) {
    error = "cannot write the picture " + pngPath;
    return false;
  }
  return true;
}

}  // namespace

bool bvgiRenderToPng(BvDbDatabase* database, const std::string& pngPath, int width, int height,
                     std::string& error) {
  if (database == nullptr) {
    error = "no drawing to render";
    return false;
  }
  if (width < 1 || height < 1 || width > kLargestSide || height > kLargestSide) {
    error =
        "the picture size must be between 1 and " + std::to_string(kLargestSide) + " pixels a side";
    return false;
  }
  if (pngPath.empty()) {
    error = "no picture file name";
    return false;
  }
  if (!bvgiCanMeasureFonts()) {
    error = "rendering needs the host's Qt application";
    return false;
  }
  try {
    return render(*database, pngPath, width, height, error);
  } catch (const std::exception& failure) {
    error = std::string("rendering failed: ") + failure.what();
    return false;
  }
}
