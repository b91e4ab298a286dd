// Ellipses in the drawing context: the points of their parameters, as finely as a circle of the
// major radius.
#include <bvad/BvDbEllipse.h>

#include <bvad/BvGiWorldDraw.h>

#include <cmath>
#include <numbers>

void BvDbEllipse::worldDraw(BvGiWorldDraw& draw) const {
  constexpr double kTurn = 2.0 * std::numbers::pi;
  double sweep = std::fmod(endParam() - startParam(), kTurn);
  if (!(sweep > 0.0))
    sweep += kTurn;
  // The parameters the chords of a circle of the major radius take.
  const std::vector<BvGePoint3d> circle =
      draw.arcPoints(BvGePoint3d::kOrigin, majorAxis().length(), startParam(), sweep);
  std::vector<BvGePoint3d> points;
  for (std::size_t i = 0; i < circle.size(); ++i)
    points.push_back(pointAt(startParam() + sweep * static_cast<double>(i) /
                                                static_cast<double>(circle.size() - 1)));
  draw.polyline(points);
}
