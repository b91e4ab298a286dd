// ImageViewer: the picture viewer's large view, a static control that reads its image at its
// size, keeps one copy of it fitted to its size and paints by copying it.
#pragma once

#include <bvad/BvString.h>
#include <bvad/BvUiPaintedStatic.h>

#include <QImage>
#include <QPixmap>

#include <optional>

class ImageViewer : public CBvUiPaintedStatic {
public:
  // Decodes the file as the new image, no larger than the view; false, and no image, when it
  // cannot be decoded.
  bool SetImageFile(const BvString& path);

protected:
  void OnAttach() override;
  void OnSize(int width, int height) override;
  void OnPaint(QPainter& painter) override;

private:
  // Decodes the file again, fitted into the client size.
  void readForClientSize();

  int clientWidth_ = 0;
  int clientHeight_ = 0;
  BvString path_;
  // The size the image was read to fit; a larger view reads it again.
  int readWidth_ = 0;
  int readHeight_ = 0;
  std::optional<QImage> image_;
  // The image as last fitted to the client size; painting copies it.
  std::optional<QPixmap> scaled_;
  bool rescale_ = true;
};
