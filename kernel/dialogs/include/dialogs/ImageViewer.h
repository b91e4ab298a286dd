// ImageViewer: the picture viewer's large view, a static control that keeps one copy of its
// image scaled to its size and paints by copying it.
#pragma once

#include <bvad/BvString.h>
#include <bvad/BvUiPaintedStatic.h>

#include <QImage>
#include <QPixmap>

#include <optional>

class ImageViewer : public CBvUiPaintedStatic {
public:
  // Decodes the file as the new image; false, and no image, when it cannot be decoded.
  bool SetImageFile(const BvString& path);

protected:
  void OnAttach() override;
  void OnSize(int width, int height) override;
  void OnPaint(QPainter& painter) override;

private:
  int clientWidth_ = 0;
  int clientHeight_ = 0;
  std::optional<QImage> image_;
  // The image as last fitted to the client size; painting copies it.
  std::optional<QPixmap> scaled_;
  bool rescale_ = true;
};
