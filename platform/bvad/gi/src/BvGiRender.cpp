// Rendering the current layout of a drawing to a PNG picture.
#include <bvad/BvGiRender.h>

#include <bvad/BvDbDatabase.h>
#include <bvad/BvGiScreen.h>

#include "BvGiTextLayout.h"

#include <QImage>
#include <QPainter>
#include <QString>

#include <exception>

namespace {

// Bounds the memory of a picture: at 4 bytes a pixel, 16384 x 16384 takes 1 GiB.
constexpr int kLargestSide = 16384;

// Relies on bvgiRenderToPng having checked the size, the path and the Qt application. It writes
// error only when it answers false.
bool render(BvDbDatabase& database, const std::string& pngPath, int width, int height,
            std::string& error) {
  // Without this check bvgiPaintSpace would fill the background and return, and a blank picture
  // would count as a success.
  if (database.currentSpaceId().isNull()) {
    error = "the drawing has no current layout";
    return false;
  }
  // The view gets the same width and height as the image, so its device coordinates are the
  // image's pixels. Finding the frame already goes through all the space draws once, before any
  // painting.
  const BvGiScreenView view = bvgiFitView(bvgiSpaceFrame(database), width, height);

  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  // QImage reports a failed allocation as a null image, not as an exception.
  if (image.isNull()) {
    error = "not enough memory for a picture of " + std::to_string(width) + " x " +
            std::to_string(height) + " pixels";
    return false;
  }
  {
    // The inner block ends the painter before the image is saved, so all painting is finished by
    // then and the painter never outlives its device.
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    // Pictures are on white paper, as plotted.
    bvgiPaintSpace(painter, database, view, BvGiBackground::kLight, nullptr, BvGiDetail::kScreen);
  }
  if (!image.save(QString::fromStdString(pngPath), "PNG")) {
    error = "cannot write the picture " + pngPath;
    return false;
  }
  return true;
}

}  // namespace

// The checks run before any drawing is done, and each failure leaves its own message in error.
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
  // Texts are measured and painted with QFont, which needs a running QGuiApplication; this
  // function does not create one.
  if (!bvgiCanMeasureFonts()) {
    error = "rendering needs the host's Qt application";
    return false;
  }
  // Turns exceptions from drawing into the same false and message as the other failures, so
  // callers have one way to handle them.
  try {
    return render(*database, pngPath, width, height, error);
  } catch (const std::exception& failure) {
    error = std::string("rendering failed: ") + failure.what();
    return false;
  }
}
