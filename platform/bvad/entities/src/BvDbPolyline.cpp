// Polylines.
#include <bvad/BvDbPolyline.h>

#include "BvGeTransformPoints.h"

#include <algorithm>
#include <string>

// Keeps a polyline as points, with optional bulges and start and end widths held in parallel
// arrays, and a closed flag. Each parallel array is either empty or has one number per point, and
// every path that changes an array keeps to that. Points therefore have to be set before bulges
// and widths, which are checked against the current count. Grips are the points themselves, in
// order.
BVRX_DEFINE_MEMBERS(BvDbPolyline, BvDbEntity)

namespace {

// An empty array means the polyline has no such values, so it fits any number of points.
bool isPerPoint(const BvArray<double>& values, int pointCount) {
  return (values.isEmpty() || values.length() == pointCount) &&
         std::all_of(values.begin(), values.end(), [](double value) { return bvIsFinite(value); });
}

bool areWidths(const BvArray<double>& values, int pointCount) {
  return isPerPoint(values, pointCount) &&
         std::all_of(values.begin(), values.end(), [](double value) { return value >= 0.0; });
}

}  // namespace

const BvArray<BvGePoint3d>& BvDbPolyline::points() const {
  assertReadEnabled();
  return points_;
}

void BvDbPolyline::setPoints(const BvArray<BvGePoint3d>& points) {
  assertWriteEnabled();
  // Points that are not finite are refused without a report, and the arrays beside them stay too.
  if (!bvIsFinite(points))
    return;
  points_ = points;
  // Bulges and widths of another number of points no longer belong to any of them.
  for (BvArray<double>* perPoint : {&bulges_, &startWidths_, &endWidths_})
    if (perPoint->length() != points_.length())
      perPoint->removeAll();
}

const BvArray<double>& BvDbPolyline::bulges() const {
  assertReadEnabled();
  return bulges_;
}

Bvad::ErrorStatus BvDbPolyline::setBulges(const BvArray<double>& bulges) {
  if (!isPerPoint(bulges, points_.length()))
    return Bvad::eInvalidInput;
  assertWriteEnabled();
  bulges_ = bulges;
  return Bvad::eOk;
}

const BvArray<double>& BvDbPolyline::startWidths() const {
  assertReadEnabled();
  return startWidths_;
}

const BvArray<double>& BvDbPolyline::endWidths() const {
  assertReadEnabled();
  return endWidths_;
}

Bvad::ErrorStatus BvDbPolyline::setWidths(const BvArray<double>& startWidths,
                                          const BvArray<double>& endWidths) {
  // Both arrays must pass before either is stored. One may be empty while the other is not.
  if (!areWidths(startWidths, points_.length()) || !areWidths(endWidths, points_.length()))
    return Bvad::eInvalidInput;
  assertWriteEnabled();
  startWidths_ = startWidths;
  endWidths_ = endWidths;
  return Bvad::eOk;
}

bool BvDbPolyline::isClosed() const {
  assertReadEnabled();
  return closed_;
}

void BvDbPolyline::setClosed(bool closed) {
  assertWriteEnabled();
  closed_ = closed;
}

Bvad::ErrorStatus BvDbPolyline::transformBy(const BvGeMatrix3d& transform) {
  assertWriteEnabled();
  const double factor = transform.scale();
  const auto staysFinite = [factor](double width) { return bvIsFinite(width * factor); };
  // The point transform stands last because it changes points_ in place. Were a width to fail
  // after it, the points would have moved while the widths had not.
  if (!std::all_of(startWidths_.begin(), startWidths_.end(), staysFinite) ||
      !std::all_of(endWidths_.begin(), endWidths_.end(), staysFinite) ||
      !bvTransformPoints(points_, transform))
    return Bvad::eInvalidInput;
  for (BvArray<double>* widths : {&startWidths_, &endWidths_})
    for (double& width : *widths)
      width *= factor;
  // A mirror turns each arc the other way.
  if (transform.det() < 0.0)
    for (double& bulge : bulges_)
      bulge = -bulge;
  return Bvad::eOk;
}

Bvad::ErrorStatus BvDbPolyline::dwgOutFields(BvDbDwgFiler& filer) const {
  BvDbEntity::dwgOutFields(filer);
  filer.writePoints("points", points_);
  filer.writeBool("closed", closed_);
  // True for an empty array as well, so missing values and values that are all zero are both left
  // out of the file.
  const auto allZero = [](const BvArray<double>& values) {
    return std::all_of(values.begin(), values.end(), [](double value) { return value == 0.0; });
  };
  if (!allZero(bulges_))
    filer.writeDoubles("bulges", bulges_);
  // Widths are filed as a pair when either has a value: starts 0, 0 with ends 0, 1 write both
  // arrays.
  if (!allZero(startWidths_) || !allZero(endWidths_)) {
    filer.writeDoubles("startWidths", startWidths_);
    filer.writeDoubles("endWidths", endWidths_);
  }
  return filer.status();
}

Bvad::ErrorStatus BvDbPolyline::dwgInFields(BvDbDwgFiler& filer) {
  BvDbEntity::dwgInFields(filer);
  if (!(filer.readPoints("points", points_) && filer.readBool("closed", closed_) &&
        filer.readOptionalDoubles("bulges", bulges_) &&
        filer.readOptionalDoubles("startWidths", startWidths_) &&
        filer.readOptionalDoubles("endWidths", endWidths_)))
    return filer.status();
  const int count = points_.length();
  // The count is known only once the points are read, so the arrays are checked here and not one
  // by one.
  if (!isPerPoint(bulges_, count))
    filer.setError("member 'bulges' is not one number per point");
  else if (!areWidths(startWidths_, count) || !areWidths(endWidths_, count))
    filer.setError("member 'startWidths' or 'endWidths' is not one number of at least 0 per point");
  return filer.status();
}

Bvad::ErrorStatus BvDbPolyline::getGripPoints(BvArray<BvGePoint3d>& grips) const {
  assertReadEnabled();
  for (const BvGePoint3d& point : points())
    grips.append(point);
  return Bvad::eOk;
}

// The whole list replaces the points, so it must hold every grip; a shorter list would shorten the
// polyline.
void BvDbPolyline::setGripPoints(const BvArray<BvGePoint3d>& grips) { setPoints(grips); }
