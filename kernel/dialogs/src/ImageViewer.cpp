// The large view: re-scaled only when its image or its size changed.
#include <dialogs/ImageViewer.h>

#include <dialogs/ScaleBitmapToFit.h>

#include <QPainter>
#include <QString>

// Puts off scaling until painting: a new image or a changed client size only marks the cached
// pixmap as stale, and the next paint rebuilds it once. Later paints copy that pixmap. The size
// recorded on attaching is what the first size change is compared with.
void ImageViewer::OnAttach() {
  CBvUiPaintedStatic::OnAttach();
  const BvUiRect client = GetClientRect();
  clientWidth_ = client.width;
  clientHeight_ = client.height;
}

bool ImageViewer::SetImageFile(const BvString& path) {
  image_.reset();
  rescale_ = true;
  QImage decoded;
  if (!decoded.load(QString::fromStdWString(path)))
    return false;
  image_ = std::move(decoded);
  return true;
}

void ImageViewer::OnSize(int width, int height) {
  rescale_ = width != clientWidth_ || height != clientHeight_;
  clientWidth_ = width;
  clientHeight_ = height;
  Invalidate();
}

void ImageViewer::OnPaint(QPainter& painter) {
  if (rescale_) {
    const std::optional<QImage> fitted =
        ScaleBitmapToFit(image_ ? &*image_ : nullptr, clientWidth_, clientHeight_, false);
    // A client area of zero width or height yields no bitmap, so the flag stays set for a later
    // paint.
    if (fitted) {
      scaled_ = QPixmap::fromImage(*fitted);
      rescale_ = false;
    }
  }
  if (scaled_)
    painter.drawPixmap(QPoint(0, 0), *scaled_, QRect(0, 0, clientWidth_, clientHeight_));
}
