// Helpers of the drawing tests: a drawing with a reference frame, rendered and read by pixel.
#pragma once

#include <bvad/BvDbBlockTable.h>
#include <bvad/BvDbDatabase.h>
#include <bvad/BvDbOpen.h>
#include <bvad/BvDbPolyline.h>
#include <bvad/BvDbSymbolUtilities.h>
#include <bvad/BvGiColorPalette.h>
#include <bvad/BvGiRender.h>

#include <QImage>
#include <QRect>

#include <TemporaryFolder.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>

// A rendered picture of a drawing whose model space holds the reference frame: the square
// from (0, 0) to (100, 100) in colour 250. Drawing points are found on the picture through it.
class RenderedPicture {
public:
  static constexpr std::uint16_t kFrameColor = 250;
  static constexpr double kFrameSide = 100.0;

  explicit RenderedPicture(QImage image) : image_(std::move(image)) { findFrame(); }

  const QImage& image() const { return image_; }
  bool hasFrame() const { return frame_.isValid(); }

  // The picture position of a drawing point.
  QPointF pixelOf(double x, double y) const {
    return {frame_.left() + x / kFrameSide * frame_.width(),
            frame_.bottom() - y / kFrameSide * frame_.height()};
  }
  double pixelsPerUnit() const { return frame_.width() / kFrameSide; }

  // How strongly the pixel shows color over white: 1 for the colour itself, 0 for white or for
  // another colour.
  double inkOf(const QPoint& pixel, BvGiRgb color) const {
    if (!image_.rect().contains(pixel))
      return 0.0;
    const QColor seen = image_.pixelColor(pixel);
    const double target[3] = {color.red - 255.0, color.green - 255.0, color.blue - 255.0};
    const double got[3] = {seen.red() - 255.0, seen.green() - 255.0, seen.blue() - 255.0};
    const double length2 = target[0] * target[0] + target[1] * target[1] + target[2] * target[2];
    if (length2 == 0.0)
      return 0.0;
    const double share = (target[0] * got[0] + target[1] * got[1] + target[2] * got[2]) / length2;
    double residual = 0.0;
    for (int c = 0; c < 3; ++c)
      residual += std::pow(got[c] - share * target[c], 2.0);
    return std::sqrt(residual) < 40.0 ? std::clamp(share, 0.0, 1.0) : 0.0;
  }
  double inkOf(const QPoint& pixel, std::uint16_t colorIndex) const {
    return inkOf(pixel, bvgiColorOfIndex(colorIndex));
  }

  // Whether a pixel within radius pixels of the drawing point shows the colour at least half.
  bool showsNear(double x, double y, std::uint16_t colorIndex, int radius = 2) const {
    const QPointF center = pixelOf(x, y);
    for (int dy = -radius; dy <= radius; ++dy)
      for (int dx = -radius; dx <= radius; ++dx)
        if (inkOf(QPoint(std::lround(center.x()) + dx, std::lround(center.y()) + dy), colorIndex) >=
            0.5)
          return true;
    return false;
  }
  // The box of the pixels that show the colour at least half; empty when none.
  QRect boxOf(std::uint16_t colorIndex) const { return boxOf(bvgiColorOfIndex(colorIndex)); }
  QRect boxOf(BvGiRgb color) const {
    QRect box;
    for (int y = 0; y < image_.height(); ++y)
      for (int x = 0; x < image_.width(); ++x)
        if (inkOf(QPoint(x, y), color) >= 0.5)
          box |= QRect(x, y, 1, 1);
    return box;
  }
  int countOf(std::uint16_t colorIndex) const {
    int count = 0;
    for (int y = 0; y < image_.height(); ++y)
      for (int x = 0; x < image_.width(); ++x)
        count += inkOf(QPoint(x, y), colorIndex) >= 0.5 ? 1 : 0;
    return count;
  }

private:
  void findFrame() {
    const QRect box = boxOf(kFrameColor);
    if (box.isEmpty())
      return;
    frame_ = QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5);
  }

  QImage image_;
  QRectF frame_;
};

// Every test starts from a new drawing with the reference frame and leaves no object open.
class RenderTest : public ::testing::Test {
protected:
  void SetUp() override {
    BvArray<BvGePoint3d> corners;
    for (const BvGePoint3d& corner : {BvGePoint3d(0, 0, 0), BvGePoint3d(100, 0, 0),
                                      BvGePoint3d(100, 100, 0), BvGePoint3d(0, 100, 0)})
      corners.append(corner);
    auto* frame = new BvDbPolyline;
    frame->setPoints(corners);
    frame->setClosed(true);
    ASSERT_EQ(frame->setColorIndex(RenderedPicture::kFrameColor), Bvad::eOk);
    append(frame);
  }
  void TearDown() override {
    std::ostringstream report;
    bvdbReportOpenObjects(report);
    EXPECT_EQ(bvdbOpenObjectCount(), 0u) << report.str();
  }

  BvDbObjectId modelSpace() const {
    return BvDbSymbolUtilities::servicesPtr106()->blockModelSpaceId(&database_);
  }

  // Appends entity to the block (model space by default) and closes it.
  BvDbObjectId append(BvDbEntity* entity, BvDbObjectId blockId = {}) {
    BvDbObjectPointer<BvDbBlockTableRecord> block(blockId.isNull() ? modelSpace() : blockId,
                                                  BvDb::kForWrite);
    EXPECT_EQ(block.openStatus(), Bvad::eOk);
    BvDbObjectId id;
    EXPECT_EQ(block->appendBvDbEntity(id, entity), Bvad::eOk);
    entity->close();
    return id;
  }

  // Renders the current layout; fails the test when rendering fails.
  std::optional<RenderedPicture> render(int width = 400, int height = 400,
                                        const std::string& keepAs = {}) {
    const std::filesystem::path path =
        keepAs.empty() ? folder_.path() / "picture.png"
                       : std::filesystem::path(QXN_RENDER_TEST_OUTPUT_DIR) / keepAs;
    std::string error;
    if (!bvgiRenderToPng(&database_, path.string(), width, height, error)) {
      ADD_FAILURE() << "rendering failed: " << error;
      return std::nullopt;
    }
    QImage image(QString::fromStdString(path.string()));
    EXPECT_FALSE(image.isNull());
    return RenderedPicture(image.convertToFormat(QImage::Format_RGB32));
  }

  BvDbDatabase database_;
  TemporaryFolder folder_;
};
