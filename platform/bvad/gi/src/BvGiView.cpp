// Fitting a frame of the drawing into a picture.
#include "BvGiView.h"

#include <algorithm>

namespace {

// The smallest side a frame is given, against its larger side (or in drawing units for a point).
constexpr double kMinimumSideRatio = 1e-9;
// Also the side of the square from the origin that stands in for a frame that is not valid.
constexpr double kPointFrameSide = 10.0;

}  // namespace

// The tighter direction decides the scale, so the whole frame stays visible. A 200 x 100 frame in
// a 420 x 420 picture with margin 10 has 400 usable pixels each way: min(400 / 200, 400 / 100)
// gives 2 pixels per unit.
BvGiView BvGiView::fit(const BvDbExtents& frame, int width, int height, double margin) {
  BvDbExtents used = frame.isValid()
                         ? frame
                         : BvDbExtents({0.0, 0.0, 0.0}, {kPointFrameSide, kPointFrameSide, 0.0});
  double sideX = used.maxPoint().x - used.minPoint().x;
  double sideY = used.maxPoint().y - used.minPoint().y;
  const double larger = std::max(sideX, sideY);
  // A flat side becomes tiny but not zero, so the divisions below stay defined and the longer side
  // sets the scale.
  const double minimum = larger > 0.0 ? larger * kMinimumSideRatio : kPointFrameSide;
  const BvGePoint3d center{(used.minPoint().x + used.maxPoint().x) / 2.0,
                           (used.minPoint().y + used.maxPoint().y) / 2.0, 0.0};
  sideX = std::max(sideX, minimum);
  sideY = std::max(sideY, minimum);
  // Margins that use up the picture still leave one pixel, which keeps the scale positive.
  const double usableX = std::max(1.0, width - 2.0 * margin);
  const double usableY = std::max(1.0, height - 2.0 * margin);

  BvGiView view;
  view.pixelsPerUnit_ = std::min(usableX / sideX, usableY / sideY);
  view.worldOrigin_ = center;
  view.deviceOrigin_ = {width / 2.0, height / 2.0};
  return view;
}

BvGiView BvGiView::centered(const BvGePoint3d& center, double pixelsPerUnit, int width,
                            int height) {
  BvGiView view;
  view.pixelsPerUnit_ = pixelsPerUnit;
  view.worldOrigin_ = center;
  view.deviceOrigin_ = {width / 2.0, height / 2.0};
  return view;
}
