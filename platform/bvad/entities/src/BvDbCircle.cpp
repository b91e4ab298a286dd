// Circles.
#include <bvad/BvDbCircle.h>

#include <ge/BvGeFinite.h>

// Keeps a circle as a center and a radius, moves it by transforms and files it. The radius must
// stay above zero, so setRadius and dwgInFields test for that and transformBy takes only a
// positive scale. The one grip is the center, so dragging it moves the circle and leaves its size
// alone.
BVRX_DEFINE_MEMBERS(BvDbCircle, BvDbEntity)

BvGePoint3d BvDbCircle::center() const {
  assertReadEnabled();
  return center_;
}

void BvDbCircle::setCenter(const BvGePoint3d& center) {
  assertWriteEnabled();
  if (bvIsFinite(center))
    center_ = center;
}

double BvDbCircle::radius() const {
  assertReadEnabled();
  return radius_;
}

Bvad::ErrorStatus BvDbCircle::setRadius(double radius) {
  // The comparison is negated so that NaN, which is not greater than anything, is refused along
  // with zero and negative values.
  if (!(radius > 0.0) || !bvIsFinite(radius))
    return Bvad::eInvalidInput;
  assertWriteEnabled();
  radius_ = radius;
  return Bvad::eOk;
}

Bvad::ErrorStatus BvDbCircle::transformBy(const BvGeMatrix3d& transform) {
  if (!(transform.scale() > 0.0))
    return Bvad::eInvalidInput;
  assertWriteEnabled();
  // Both results are tested before either member changes, so a refused transform leaves the circle
  // as it was. With scale 2, a radius of 5 becomes 10.
  if (!bvStaysFinite(center_, transform) || !bvIsFinite(radius_ * transform.scale()))
    return Bvad::eInvalidInput;
  center_.transformBy(transform);
  radius_ *= transform.scale();
  return Bvad::eOk;
}

Bvad::ErrorStatus BvDbCircle::dwgOutFields(BvDbDwgFiler& filer) const {
  BvDbEntity::dwgOutFields(filer);
  filer.writePoint("center", center_);
  filer.writeDouble("radius", radius_);
  return filer.status();
}

Bvad::ErrorStatus BvDbCircle::dwgInFields(BvDbDwgFiler& filer) {
  BvDbEntity::dwgInFields(filer);
  if (filer.readPoint("center", center_) && filer.readDouble("radius", radius_) && !(radius_ > 0.0))
    filer.setError("member 'radius' is not positive");
  return filer.status();
}

Bvad::ErrorStatus BvDbCircle::getGripPoints(BvArray<BvGePoint3d>& grips) const {
  assertReadEnabled();
  grips.append(center());
  return Bvad::eOk;
}

void BvDbCircle::setGripPoints(const BvArray<BvGePoint3d>& grips) { setCenter(grips[0]); }
