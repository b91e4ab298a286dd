// The full repaint of the canvas.
#include "CanvasPicture.h"

#include <bvad/BvDbEntity.h>
#include <bvad/BvDbOpen.h>

#include <QPainter>

namespace {
const QColor kNoDrawing(160, 160, 160);
const QColor kHighlight(0, 120, 215);
}  // namespace

void paintCanvasPicture(QImage& image, BvDbDatabase* database, const BvGiScreenView& view,
                        const std::vector<BvDbObjectId>& highlighted, BvGiBackground modelSpace) {
  QPainter painter(&image);
  if (database == nullptr) {
    // The canvas hands in a newly allocated image whose pixels are still undefined, so this early
    // way out has to fill the whole of it too.
    painter.fillRect(image.rect(), kNoDrawing);
    return;
  }
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  bvgiPaintSpace(painter, *database, view, modelSpace, nullptr, BvGiDetail::kScreen);
  // Drawn last so that the space cannot cover them; an id that does not open for reading is passed
  // over.
  for (const BvDbObjectId id : highlighted) {
    BvDbObjectPointer<BvDbEntity> entity(id, BvDb::kForRead);
    if (entity)
      bvgiPaintHighlighted(painter, *entity, view, kHighlight);
  }
}
