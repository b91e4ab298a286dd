// Splines: their data, its checks, and evaluation by de Boor's algorithm.
#include <bvad/BvDbSpline.h>

#include "BvGeTransformPoints.h"

#include <algorithm>
#include <string>
#include <vector>

// Keeps a NURBS curve (degree, control points, knots, optional weights) next to a list of fit
// points and a closed flag, and works out points on the curve. setNurbsData and dwgInFields both
// put the curve data through nurbsFault, whose rules on counts and order are what lets pointAt
// index the arrays without checks of its own. A spline without control points is valid; its grips
// are then the fit points, and pointAt answers a default point.
BVRX_DEFINE_MEMBERS(BvDbSpline, BvDbEntity)

namespace {

// What is wrong with the data, or nothing.
std::string nurbsFault(std::int64_t degree, const BvArray<BvGePoint3d>& controlPoints,
                       const BvArray<double>& knots, const BvArray<double>& weights) {
  // The degree comes first because the count checks below calculate with it. It is taken as 64
  // bits so that a number read from a file is judged before it is narrowed to int.
  if (degree < 1 || degree > BvDbSpline::kLargestDegree)
    return "'degree' is not 1 to " + std::to_string(BvDbSpline::kLargestDegree);
  if (!bvIsFinite(controlPoints))
    return "'controlPoints' are not finite";
  // No control points means a spline without curve data, which is valid only if knots and weights
  // are empty too.
  if (controlPoints.isEmpty())
    return knots.isEmpty() && weights.isEmpty() ? ""
                                                : "'knots' or 'weights' without control points";
  if (controlPoints.length() <= degree)
    return "'controlPoints' are not more than the degree";
  // For example, degree 3 with 4 control points needs 4 + 3 + 1 = 8 knots. pointAt relies on this
  // count when it reads knots_[n] and the knots around a span.
  if (knots.length() != controlPoints.length() + degree + 1)
    return "'knots' are not as many as the control points plus the degree plus 1";
  // Equal neighbours are allowed, so knots may repeat; only a step down is refused.
  for (int i = 0; i < knots.length(); ++i)
    if (!bvIsFinite(knots[i]) || (i > 0 && knots[i] < knots[i - 1]))
      return "'knots' are decreasing or not finite";
  // As the knots never decrease here, last greater than first means that they are not all equal.
  if (!knots.isEmpty() && !(knots[knots.length() - 1] > knots[0]))
    return "'knots' span nothing";
  if (!weights.isEmpty() && weights.length() != controlPoints.length())
    return "'weights' are not one per control point";
  // Written as a negated comparison so that NaN is refused along with zero and negatives. Positive
  // weights keep the divisor at the end of pointAt above zero.
  for (const double weight : weights)
    if (!(weight > 0.0) || !bvIsFinite(weight))
      return "'weights' are not positive";
  return "";
}

}  // namespace

Bvad::ErrorStatus BvDbSpline::setNurbsData(int degree, const BvArray<BvGePoint3d>& controlPoints,
                                           const BvArray<double>& knots,
                                           const BvArray<double>& weights) {
  // All four values are judged together, since each count depends on the others, and nothing is
  // assigned unless the whole set passes.
  if (!nurbsFault(degree, controlPoints, knots, weights).empty())
    return Bvad::eInvalidInput;
  assertWriteEnabled();
  degree_ = degree;
  controlPoints_ = controlPoints;
  knots_ = knots;
  weights_ = weights;
  return Bvad::eOk;
}

int BvDbSpline::degree() const {
  assertReadEnabled();
  return degree_;
}

const BvArray<BvGePoint3d>& BvDbSpline::controlPoints() const {
  assertReadEnabled();
  return controlPoints_;
}

const BvArray<double>& BvDbSpline::knots() const {
  assertReadEnabled();
  return knots_;
}

const BvArray<double>& BvDbSpline::weights() const {
  assertReadEnabled();
  return weights_;
}

const BvArray<BvGePoint3d>& BvDbSpline::fitPoints() const {
  assertReadEnabled();
  return fitPoints_;
}

void BvDbSpline::setFitPoints(const BvArray<BvGePoint3d>& points) {
  assertWriteEnabled();
  // Points that are not finite are dropped without a report, and the former list stays.
  if (bvIsFinite(points))
    fitPoints_ = points;
}

bool BvDbSpline::isClosed() const {
  assertReadEnabled();
  return closed_;
}

void BvDbSpline::setClosed(bool closed) {
  assertWriteEnabled();
  closed_ = closed;
}

BvGePoint3d BvDbSpline::pointAt(double t) const {
  assertReadEnabled();
  const int p = degree_;
  const int n = controlPoints_.length();
  if (n == 0)
    return {};
  // The curve is defined from knots_[p] to knots_[n] only; a parameter outside gives the nearer
  // end.
  t = std::clamp(t, knots_[p], knots_[n]);
  // The knot span [knots[k], knots[k + 1]) that holds t, the last non-empty one at the end.
  int k = p;
  // Stopping at n - 1 keeps the control point index k - p + j below n. With degree 1, 3 points and
  // knots 0, 0, 1, 2, 2, t = 1.5 moves k from 1 to 2, and so does t = 2.
  while (k < n - 1 && knots_[k + 1] <= t)
    ++k;
  // Homogeneous coordinates: weighted points and their weights.
  struct Weighted {
    double x, y, z, w;
  };
  // Only the p + 1 control points from k - p to k affect this span. Without weights each counts as
  // 1, which makes the final division harmless.
  std::vector<Weighted> d;
  for (int j = 0; j <= p; ++j) {
    const BvGePoint3d& point = controlPoints_[k - p + j];
    const double w = weights_.isEmpty() ? 1.0 : weights_[k - p + j];
    d.push_back({point.x * w, point.y * w, point.z * w, w});
  }
  // Each round blends neighbours and leaves one value fewer, until d[p] is the point. j runs
  // downwards because d[j - 1] must still hold the value of the round before.
  for (int r = 1; r <= p; ++r)
    for (int j = p; j >= r; --j) {
      const int i = k - p + j;
      const double span = knots_[i + p - r + 1] - knots_[i];
      // Coinciding knots can make the span zero; a is then 0 instead of a division by zero. In the
      // example above, t = 1.5 gives (1.5 - 1) / (2 - 1) = 0.5, halfway between the last two
      // points.
      const double a = span > 0.0 ? (t - knots_[i]) / span : 0.0;
      d[j] = {(1 - a) * d[j - 1].x + a * d[j].x, (1 - a) * d[j - 1].y + a * d[j].y,
              (1 - a) * d[j - 1].z + a * d[j].z, (1 - a) * d[j - 1].w + a * d[j].w};
    }
  const Weighted& result = d[p];
  // Dividing by the blended weight turns the homogeneous result back into a plain point.
  return {result.x / result.w, result.y / result.w, result.z / result.w};
}

Bvad::ErrorStatus BvDbSpline::transformBy(const BvGeMatrix3d& transform) {
  assertWriteEnabled();
  // Both lists are transformed as copies and stored together. Otherwise a failure in the fit
  // points would come after the control points had already moved. Degree, knots and weights stay
  // as they are.
  BvArray<BvGePoint3d> control = controlPoints_;
  BvArray<BvGePoint3d> fit = fitPoints_;
  if (!bvTransformPoints(control, transform) || !bvTransformPoints(fit, transform))
    return Bvad::eInvalidInput;
  controlPoints_ = control;
  fitPoints_ = fit;
  return Bvad::eOk;
}

Bvad::ErrorStatus BvDbSpline::dwgOutFields(BvDbDwgFiler& filer) const {
  BvDbEntity::dwgOutFields(filer);
  filer.writeInt("degree", degree_);
  filer.writePoints("controlPoints", controlPoints_);
  filer.writeDoubles("knots", knots_);
  filer.writeDoubles("weights", weights_);
  filer.writePoints("fitPoints", fitPoints_);
  filer.writeBool("closed", closed_);
  return filer.status();
}

Bvad::ErrorStatus BvDbSpline::dwgInFields(BvDbDwgFiler& filer) {
  BvDbEntity::dwgInFields(filer);
  std::int64_t degree = 0;
  // Members are read in the order dwgOutFields writes them, and the chain stops at the first one
  // that fails, which skips the checks below.
  if (filer.readInt("degree", degree) && filer.readPoints("controlPoints", controlPoints_) &&
      filer.readDoubles("knots", knots_) && filer.readDoubles("weights", weights_) &&
      filer.readPoints("fitPoints", fitPoints_) && filer.readBool("closed", closed_)) {
    // The fault text starts with the quoted member name, so the error reads, for instance, "member
    // 'knots' span nothing".
    if (const std::string fault = nurbsFault(degree, controlPoints_, knots_, weights_);
        !fault.empty())
      filer.setError("member " + fault);
    // Clamping before the cast keeps a huge number from wrapping into some other int; the fault
    // has been reported by then.
    degree_ = static_cast<int>(std::clamp<std::int64_t>(degree, 1, kLargestDegree));
  }
  return filer.status();
}

Bvad::ErrorStatus BvDbSpline::getGripPoints(BvArray<BvGePoint3d>& grips) const {
  assertReadEnabled();
  // Control points are the grips where there are any, otherwise the fit points. setGripPoints
  // makes the same choice, so grips go back to the list they came from.
  for (const BvGePoint3d& point : controlPoints_.isEmpty() ? fitPoints_ : controlPoints_)
    grips.append(point);
  return Bvad::eOk;
}

void BvDbSpline::setGripPoints(const BvArray<BvGePoint3d>& grips) {
  assertWriteEnabled();
  if (!bvIsFinite(grips))
    return;
  (controlPoints_.isEmpty() ? fitPoints_ : controlPoints_) = grips;
}
