// Splines in the drawing context: each knot span halved until its chords lie within a quarter
// pixel of the curve.
#include <bvad/BvDbSpline.h>

#include <bvad/BvGiWorldDraw.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double kTolerancePixels = 0.25;
// Every span is halved at least this often (an S-shaped span has its middle on its chord) and
// at most this often, fewer times when the spans are so many that the chords would pass
// kMostChords. Without a device scale (extents), the least depth is close enough.
constexpr int kLeastDepth = 3;
constexpr int kGreatestDepth = 12;
constexpr double kMostChords = 1 << 18;

double distanceToChord(const BvGePoint3d& point, const BvGePoint3d& start, const BvGePoint3d& end) {
  const double dx = end.x - start.x;
  const double dy = end.y - start.y;
  const double length = std::hypot(dx, dy);
  if (!(length > 0.0))
    return std::hypot(point.x - start.x, point.y - start.y);
  return std::abs((point.x - start.x) * dy - (point.y - start.y) * dx) / length;
}

class Flattener {
public:
  Flattener(const BvDbSpline& spline, double tolerance, int greatestDepth)
      : spline_(spline), tolerance_(tolerance), greatestDepth_(greatestDepth) {}

  // Appends the points after t0 up to t1.
  void span(double t0, const BvGePoint3d& p0, double t1, const BvGePoint3d& p1, int depth,
            std::vector<BvGePoint3d>& out) const {
    const double tm = (t0 + t1) / 2.0;
    const BvGePoint3d pm = spline_.pointAt(tm);
    const bool flatEnough =
        depth >= kLeastDepth && (!(tolerance_ > 0.0) || distanceToChord(pm, p0, p1) <= tolerance_);
    if (flatEnough || depth >= greatestDepth_) {
      out.push_back(p1);
      return;
    }
    span(t0, p0, tm, pm, depth + 1, out);
    span(tm, pm, t1, p1, depth + 1, out);
  }

private:
  const BvDbSpline& spline_;
  double tolerance_;
  int greatestDepth_;
};

}  // namespace

void BvDbSpline::worldDraw(BvGiWorldDraw& draw) const {
  const BvArray<BvGePoint3d>& control = controlPoints();
  if (control.isEmpty()) {
    const std::vector<BvGePoint3d> fit(fitPoints().begin(), fitPoints().end());
    draw.polyline(fit);
    return;
  }
  const BvArray<double>& knot = knots();
  const int first = degree();
  const int last = control.length();
  const double spans = std::max(1, last - first);
  const int greatestDepth =
      std::clamp(static_cast<int>(std::log2(kMostChords / spans)), kLeastDepth, kGreatestDepth);
  const Flattener flattener(*this, kTolerancePixels * draw.deviceUnit(), greatestDepth);
  std::vector<BvGePoint3d> points{pointAt(knot[first])};
  for (int i = first; i < last; ++i)
    if (knot[i + 1] > knot[i])
      flattener.span(knot[i], pointAt(knot[i]), knot[i + 1], pointAt(knot[i + 1]), 0, points);
  draw.polyline(points);
}
