// Polylines.
#include <bvad/BvDbPolyline.h>

#include <ge/BvGeFinite.h>

BVRX_DEFINE_MEMBERS(BvDbPolyline, BvDbEntity)

const BvArray<BvGePoint3d>& BvDbPolyline::points() const {
  assertReadEnabled();
  return points_;
}

void BvDbPolyline::setPoints(const BvArray<BvGePoint3d>& points) {
  assertWriteEnabled();
  if (bvIsFinite(points))
    points_ = points;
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
  for (const BvGePoint3d& point : points_)
    if (!bvStaysFinite(point, transform))
      return Bvad::eInvalidInput;
  for (BvGePoint3d& point : points_)
    point.transformBy(transform);
  return Bvad::eOk;
}

Bvad::ErrorStatus BvDbPolyline::dwgOutFields(BvDbDwgFiler& filer) const {
  BvDbEntity::dwgOutFields(filer);
  filer.writePoints("points", points_);
  filer.writeBool("closed", closed_);
  return filer.status();
}

Bvad::ErrorStatus BvDbPolyline::dwgInFields(BvDbDwgFiler& filer) {
  BvDbEntity::dwgInFields(filer);
  static_cast<void>(filer.readPoints("points", points_) && filer.readBool("closed", closed_));
  return filer.status();
}

Bvad::ErrorStatus BvDbPolyline::getGripPoints(BvArray<BvGePoint3d>& grips) const {
  assertReadEnabled();
  for (const BvGePoint3d& point : points())
    grips.append(point);
  return Bvad::eOk;
}

void BvDbPolyline::setGripPoints(const BvArray<BvGePoint3d>& grips) { setPoints(grips); }
