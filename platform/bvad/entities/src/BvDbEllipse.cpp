// Ellipses and elliptical arcs.
#include <bvad/BvDbEllipse.h>

#include <ge/BvGeFinite.h>

#include <cmath>
#include <numbers>

// Keeps an ellipse or elliptical arc as a center, a major axis vector, the ratio of minor to major
// axis, and a start and end parameter. The minor axis is not stored: pointAt derives it from the
// other two, which is why the ratio and the direction of the parameter matter to transformBy. Set
// replaces all five values together or none, and the grip moves just the center.
BVRX_DEFINE_MEMBERS(BvDbEllipse, BvDbEntity)

namespace {

// A ratio of 1 is a circle; above 1 the derived minor axis would be longer than the major one. NaN
// fails the comparisons and is refused too.
bool isValidShape(const BvGeVector3d& majorAxis, double ratio) {
  return bvIsFinite(majorAxis) && majorAxis.length() > 0.0 && ratio > 0.0 && ratio <= 1.0;
}

}  // namespace

Bvad::ErrorStatus BvDbEllipse::set(const BvGePoint3d& center, const BvGeVector3d& majorAxis,
                                   double ratio, double startParam, double endParam) {
  // The parameters need only be finite: they are stored as given, without wrapping or sorting, so
  // the start may exceed the end.
  if (!bvIsFinite(center) || !isValidShape(majorAxis, ratio) || !bvIsFinite(startParam) ||
      !bvIsFinite(endParam))
    return Bvad::eInvalidInput;
  assertWriteEnabled();
  center_ = center;
  majorAxis_ = majorAxis;
  ratio_ = ratio;
  startParam_ = startParam;
  endParam_ = endParam;
  return Bvad::eOk;
}

BvGePoint3d BvDbEllipse::center() const {
  assertReadEnabled();
  return center_;
}

BvGeVector3d BvDbEllipse::majorAxis() const {
  assertReadEnabled();
  return majorAxis_;
}

double BvDbEllipse::radiusRatio() const {
  assertReadEnabled();
  return ratio_;
}

double BvDbEllipse::startParam() const {
  assertReadEnabled();
  return startParam_;
}

double BvDbEllipse::endParam() const {
  assertReadEnabled();
  return endParam_;
}

BvGePoint3d BvDbEllipse::pointAt(double param) const {
  assertReadEnabled();
  // The minor axis is the major one turned a quarter counter-clockwise, scaled by the ratio.
  const BvGeVector3d minor(-majorAxis_.y * ratio_, majorAxis_.x * ratio_, 0.0);
  // The parameter is not the angle seen from the center unless the ratio is 1. With major axis (2,
  // 0) and ratio 0.5 the minor axis is (0, 1), so pi/2 gives the center plus (0, 1).
  return center_ + majorAxis_ * std::cos(param) + minor * std::sin(param);
}

Bvad::ErrorStatus BvDbEllipse::transformBy(const BvGeMatrix3d& transform) {
  if (!(transform.scale() > 0.0))
    return Bvad::eInvalidInput;
  assertWriteEnabled();
  // The axis is transformed into a copy and tested there, so a refusal leaves all members
  // unchanged.
  const BvGeVector3d axis = transform.apply(majorAxis_);
  if (!bvStaysFinite(center_, transform) || !isValidShape(axis, ratio_))
    return Bvad::eInvalidInput;
  center_.transformBy(transform);
  majorAxis_ = axis;
  // A mirror runs the parameter the other way: the point at t is then the one at -t.
  if (transform.det() < 0.0) {
    // The old start is saved because the next line overwrites it. The ends also swap, which keeps
    // their order: an arc from 0 to pi/2 becomes one from -pi/2 to 0.
    const double start = startParam_;
    startParam_ = -endParam_;
    endParam_ = -start;
  }
  return Bvad::eOk;
}

Bvad::ErrorStatus BvDbEllipse::dwgOutFields(BvDbDwgFiler& filer) const {
  BvDbEntity::dwgOutFields(filer);
  filer.writePoint("center", center_);
  // The vector is filed as the point it reaches from the origin; dwgInFields subtracts the origin
  // again.
  filer.writePoint("majorAxis", BvGePoint3d::kOrigin + majorAxis_);
  filer.writeDouble("ratio", ratio_);
  filer.writeDouble("startParam", startParam_);
  filer.writeDouble("endParam", endParam_);
  return filer.status();
}

Bvad::ErrorStatus BvDbEllipse::dwgInFields(BvDbDwgFiler& filer) {
  BvDbEntity::dwgInFields(filer);
  BvGePoint3d axis;
  if (filer.readPoint("center", center_) && filer.readPoint("majorAxis", axis) &&
      filer.readDouble("ratio", ratio_) && filer.readDouble("startParam", startParam_) &&
      filer.readDouble("endParam", endParam_)) {
    majorAxis_ = axis - BvGePoint3d::kOrigin;
    if (!(majorAxis_.length() > 0.0))
      filer.setError("member 'majorAxis' is zero");
    else if (!(ratio_ > 0.0 && ratio_ <= 1.0))
      filer.setError("member 'ratio' is not above 0 and at most 1");
  }
  return filer.status();
}

Bvad::ErrorStatus BvDbEllipse::getGripPoints(BvArray<BvGePoint3d>& grips) const {
  assertReadEnabled();
  grips.append(center());
  return Bvad::eOk;
}

void BvDbEllipse::setGripPoints(const BvArray<BvGePoint3d>& grips) {
  assertWriteEnabled();
  if (bvIsFinite(grips[0]))
    center_ = grips[0];
}
