// The large view: re-scaled only when its image or its size changed, and read from its file
// again only when the view grew past the size it was read at.
#include <dialogs/ImageViewer.h>

#include <dialogs/ReadImageToFit.h>
#include <dialogs/ScaleBitmapToFit.h>

#include <QPainter>

#include <algorithm>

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
  path_ = path;
  rescale_ = true;
  readForClientSize();
  return image_.has_value();
}

void ImageViewer::readForClientSize() {
  readWidth_ = std::max(clientWidth_, 1);
  readHeight_ = std::max(clientHeight_, 1);
  image_ = ReadImageToFit(path_, readWidth_, readHeight_);
}

void ImageViewer::OnSize(int width, int height) {
  rescale_ = width != clientWidth_ || height != clientHeight_;
  clientWidth_ = width;
  clientHeight_ = height;
  Invalidate();
}

void ImageViewer::OnPaint(QPainter& painter) {
  if (rescale_) {
    if (image_ && (clientWidth_ > readWidth_ || clientHeight_ > readHeight_))
      readForClientSize();
    const std::optional<QImage> fitted =
        ScaleBitmapToFit(image_ ? &*image_ : nullptr, clientWidth_, clientHeight_, false);
    if (fitted) {
      scaled_ = QPixmap::fromImage(*fitted);
      rescale_ = false;
    }
  }
  if (scaled_)
    painter.drawPixmap(QPoint(0, 0), *scaled_, QRect(0, 0, clientWidth_, clientHeight_));
}
