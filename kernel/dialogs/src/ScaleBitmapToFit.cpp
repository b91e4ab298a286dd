// The fitting arithmetic: one ratio for both sides, truncated sizes, integer centring.
#include <dialogs/ScaleBitmapToFit.h>

#include <QPainter>

#include <algorithm>

// Computes one scale for both sides, then paints the source onto a new black bitmap. The smaller
// of the two ratios is used, so neither side exceeds the target. The source is only read, and the
// caller owns the result.
std::optional<QImage> ScaleBitmapToFit(const QImage* source, int width, int height, bool enlarge) {
  if (source == nullptr || source->isNull() || width <= 0 || height <= 0)
    return std::nullopt;
  const int sourceWidth = source->width();
  const int sourceHeight = source->height();
  const double ratio = std::min(static_cast<double>(width) / sourceWidth,
                                static_cast<double>(height) / sourceHeight);
  int drawnWidth = sourceWidth;
  int drawnHeight = sourceHeight;
  if (ratio <= 1.0 || enlarge) {
    drawnWidth = static_cast<int>(sourceWidth * ratio);
    drawnHeight = static_cast<int>(sourceHeight * ratio);
  }
  // Half of the unused space goes on each side: 144 x 96 into 72 x 72 has ratio 0.5, becomes 72 x
  // 48 and sits at (0, 12).
  const int x = (width - drawnWidth) / 2;
  const int y = (height - drawnHeight) / 2;

  QImage fitted(width, height, QImage::Format_RGB32);
  fitted.fill(Qt::black);
  QPainter painter(&fitted);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(QRect(x, y, drawnWidth, drawnHeight), *source);
  painter.end();
  return fitted;
}
