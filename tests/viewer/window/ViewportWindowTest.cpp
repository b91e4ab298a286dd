// A layout with viewports in the window: the canvas shows what a picture of the layout shows.
#include "WindowTestFixture.h"

#include "window/DrawingCanvas.h"

#include <bvad/BvDbCircle.h>
#include <bvad/BvDbDatabase.h>
#include <bvad/BvDbViewport.h>
#include <bvad/BvGiRender.h>

#include <QImage>

#include <filesystem>
#include <numbers>

namespace {

std::unique_ptr<BvDbViewport> viewport(const BvGePoint3d& paperCenter, double width, double height,
                                       const BvGePoint3d& viewCenter, double viewHeight,
                                       double twist) {
  auto made = std::make_unique<BvDbViewport>();
  EXPECT_EQ(made->setFrame(paperCenter, width, height), Bvad::eOk);
  EXPECT_EQ(made->setView(viewCenter, viewHeight, twist), Bvad::eOk);
  return made;
}

// The share of the pixels of two pictures of one size that differ by more than a little.
double differingShare(const QImage& first, const QImage& second) {
  int differing = 0;
  for (int y = 0; y < first.height(); ++y)
    for (int x = 0; x < first.width(); ++x) {
      const QColor a = first.pixelColor(x, y);
      const QColor b = second.pixelColor(x, y);
      differing += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                               std::abs(a.blue() - b.blue()) >
                           48
                       ? 1
                       : 0;
    }
  return differing / double(first.width() * first.height());
}

}  // namespace

class ViewportWindow : public WindowTest {};

// Two viewports of Layout1 onto a plan, one turned; the canvas, shown whole, is the picture
// @render makes of the layout at the canvas's size. The screenshot is the one the DXF
// documentation shows.
TEST_F(ViewportWindow, LayoutWithViewportsShowsAsItsPicture) {
  TemporaryFolder folder;
  BvDbHandle turned;
  run({
      [&] {
        addLine({0, 0, 0}, {200, 0, 0});
        addLine({200, 0, 0}, {200, 120, 0});
        addLine({200, 120, 0}, {0, 120, 0});
        addLine({0, 120, 0}, {0, 0, 0});
        addLine({-50, 60, 0}, {250, 60, 0});
        addEntity(std::make_unique<BvDbCircle>(BvGePoint3d{105, 90, 0}, 14.0));
        typeLine("LAYOUT Layout1");
      },
      [&] {
        addEntity(viewport({130, 160, 0}, 230, 150, {100, 60, 0}, 140, 0.0));
        turned =
            addEntity(viewport({340, 160, 0}, 120, 150, {105, 90, 0}, 60, std::numbers::pi / 6));
        typeLine("ZOOM E");
      },
      [&] {
        const QImage shown = shownCanvas().convertToFormat(QImage::Format_RGB32);
        saveShot(*window_, "window-viewports.png");
        const std::filesystem::path picture = folder.path() / "layout.png";
        std::string error;
        ASSERT_TRUE(
            bvgiRenderToPng(&database(), picture.string(), shown.width(), shown.height(), error))
            << error;
        const QImage rendered =
            QImage(QString::fromStdString(picture.string())).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(rendered.size(), shown.size());
        EXPECT_LT(differingShare(shown, rendered), 0.002);
        // Model space shows through the frames: the circle, 2.5 times its size in the turned
        // viewport, and not beyond the frame where the long line would run on.
        const auto inkNear = [&](const BvGePoint3d& paper) {
          const QPoint at = pixelOf(paper);
          for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
              if (shown.pixelColor(at + QPoint(dx, dy)).lightness() < 160)
                return true;
          return false;
        };
        EXPECT_TRUE(inkNear({340 + 35, 160, 0}));
        EXPECT_TRUE(inkNear({130 + (105 - 100) * 150.0 / 140, 160 + 30 * 150.0 / 140 + 15, 0}));
        EXPECT_FALSE(inkNear({260, 160, 0})) << "between the frames";
        // What shows through a viewport is model space's, not the layout's: a click on it picks
        // nothing; a click on the frame picks the viewport.
        click({340 + 35, 160, 0});
      },
      [&] {
        EXPECT_TRUE(pickfirstHandles().empty());
        click({400, 160, 0});
      },
      [&] { EXPECT_EQ(pickfirstHandles(), std::vector<BvDbHandle>{turned}); },
  });
}
