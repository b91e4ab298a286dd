// Line segments.
#include <bvad/BvDbLine.h>

#include <ge/BvGeFinite.h>

// Keeps a line segment as two end points that are set, transformed and filed separately. A point
// that is not finite is ignored by its setter without any report. Nothing keeps the ends apart, so
// a segment of zero length is accepted.
BVRX_DEFINE_MEMBERS(BvDbLine, BvDbEntity)

BvGePoint3d BvDbLine::startPoint() const {
  assertReadEnabled();
  return start_;
}

void BvDbLine::setStartPoint(const BvGePoint3d& point) {
  assertWriteEnabled();
  if (bvIsFinite(point))
    start_ = point;
}

BvGePoint3d BvDbLine::endPoint() const {
  assertReadEnabled();
  return end_;
}

void BvDbLine::setEndPoint(const BvGePoint3d& point) {
  assertWriteEnabled();
  if (bvIsFinite(point))
    end_ = point;
}

Bvad::ErrorStatus BvDbLine::transformBy(const BvGeMatrix3d& transform) {
  assertWriteEnabled();
  // Both ends are tested before either moves; otherwise a failure at the second would leave the
  // segment half transformed.
  if (!bvStaysFinite(start_, transform) || !bvStaysFinite(end_, transform))
    return Bvad::eInvalidInput;
  start_.transformBy(transform);
  end_.transformBy(transform);
  return Bvad::eOk;
}

Bvad::ErrorStatus BvDbLine::dwgOutFields(BvDbDwgFiler& filer) const {
  BvDbEntity::dwgOutFields(filer);
  filer.writePoint("startPoint", start_);
  filer.writePoint("endPoint", end_);
  return filer.status();
}

Bvad::ErrorStatus BvDbLine::dwgInFields(BvDbDwgFiler& filer) {
  BvDbEntity::dwgInFields(filer);
  // The end point is read only if the start point was. The combined result can be dropped because
  // the filer's status is returned next.
  static_cast<void>(filer.readPoint("startPoint", start_) && filer.readPoint("endPoint", end_));
  return filer.status();
}

Bvad::ErrorStatus BvDbLine::getGripPoints(BvArray<BvGePoint3d>& grips) const {
  assertReadEnabled();
  grips.append(startPoint());
  grips.append(endPoint());
  return Bvad::eOk;
}

void BvDbLine::setGripPoints(const BvArray<BvGePoint3d>& grips) {
  // The indices follow the order in which getGripPoints appends the ends, so the list must hold at
  // least two points.
  setStartPoint(grips[0]);
  setEndPoint(grips[1]);
}
