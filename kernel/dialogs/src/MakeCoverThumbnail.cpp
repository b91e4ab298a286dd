// The cover thumbnail: the cover fitted without enlarging, then a teal disc whose right-pointing
// triangle is left open by even-odd filling, so the cover shows through it.
#include <dialogs/MakeCoverThumbnail.h>

#include <dialogs/ReadImageToFit.h>

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

constexpr int kMarkRadius = 16;
const QColor kMarkColor(93, 200, 205);

// Draws nothing for a null cover, leaving the black background. The cover usually arrives already
// fitted; shrinking matters for formats whose size is unknown before decoding. In 104 x 59, a 208
// x 100 cover has ratio 0.5 and is drawn 104 x 50 at (0, 4), while a 40 x 30 one keeps its size at
// (32, 14).
void drawCover(QPainter& painter, const QImage& cover, int width, int height) {
  if (cover.isNull() || cover.width() == 0 || cover.height() == 0)
    return;
  const double ratio = std::min(static_cast<double>(width) / cover.width(),
                                static_cast<double>(height) / cover.height());
  int drawnWidth = cover.width();
  int drawnHeight = cover.height();
  if (ratio <= 1.0) {
    drawnWidth = static_cast<int>(cover.width() * ratio);
    drawnHeight = static_cast<int>(cover.height() * ratio);
  }
  painter.drawImage(
      QRect((width - drawnWidth) / 2, (height - drawnHeight) / 2, drawnWidth, drawnHeight), cover);
}

// The mark has a fixed size whatever the thumbnail's. For 104 x 59 the centre is (52, 29), the
// half pixel being cut off, and the triangle's tip lies at (59, 29).
void drawPlayMark(QPainter& painter, int width, int height) {
  const int cx = static_cast<int>(static_cast<float>(width) / 2.0f);
  const int cy = static_cast<int>(static_cast<float>(height) / 2.0f);
  QPainterPath mark;
  mark.setFillRule(Qt::OddEvenFill);
  mark.addEllipse(QRectF(cx - kMarkRadius, cy - kMarkRadius, 2 * kMarkRadius, 2 * kMarkRadius));
  QPolygonF triangle;
  // The first corner is repeated because addPolygon does not close the outline.
  triangle << QPointF(cx - 5, cy - 7) << QPointF(cx - 5, cy + 7) << QPointF(cx + 7, cy)
           << QPointF(cx - 5, cy - 7);
  mark.addPolygon(triangle);
  painter.fillPath(mark, kMarkColor);
}

}  // namespace

std::optional<QImage> MakeCoverThumbnail(const BvString& path, int width, int height) {
  if (width <= 0 || height <= 0)
    return std::nullopt;
  QImage thumbnail(width, height, QImage::Format_ARGB32_Premultiplied);
  if (thumbnail.isNull())
    return std::nullopt;
  // A new QImage has undefined pixels, so the margins depend on this fill.
  thumbnail.fill(Qt::black);
  QPainter painter(&thumbnail);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  drawCover(painter, ReadImageToFit(path, width, height).value_or(QImage()), width, height);
  drawPlayMark(painter, width, height);
  // Painting must be finished before the pixels are converted.
  painter.end();
  return thumbnail.convertToFormat(QImage::Format_RGB32);
}
