// Points.
#include <bvad/BvDbPoint.h>

#include <ge/BvGeFinite.h>

// Keeps a single position that can be set, transformed, filed and dragged by its one grip. A
// position that is not finite is ignored by the setter, and so by the grip, but transformBy
// reports one as invalid input.
BVRX_DEFINE_MEMBERS(BvDbPoint, BvDbEntity)

BvGePoint3d BvDbPoint::position() const {
  assertReadEnabled();
  return position_;
}

void BvDbPoint::setPosition(const BvGePoint3d& position) {
  assertWriteEnabled();
  if (bvIsFinite(position))
    position_ = position;
}

Bvad::ErrorStatus BvDbPoint::transformBy(const BvGeMatrix3d& transform) {
  assertWriteEnabled();
  // Tested beforehand because the transform below works in place and could not be undone.
  if (!bvStaysFinite(position_, transform))
    return Bvad::eInvalidInput;
  position_.transformBy(transform);
  return Bvad::eOk;
}

Bvad::ErrorStatus BvDbPoint::dwgOutFields(BvDbDwgFiler& filer) const {
  BvDbEntity::dwgOutFields(filer);
  filer.writePoint("position", position_);
  return filer.status();
}

Bvad::ErrorStatus BvDbPoint::dwgInFields(BvDbDwgFiler& filer) {
  BvDbEntity::dwgInFields(filer);
  static_cast<void>(filer.readPoint("position", position_));
  return filer.status();
}

Bvad::ErrorStatus BvDbPoint::getGripPoints(BvArray<BvGePoint3d>& grips) const {
  assertReadEnabled();
  grips.append(position());
  return Bvad::eOk;
}

// Grips go through the setter, so they get its finite check; the list must hold at least one
// point.
void BvDbPoint::setGripPoints(const BvArray<BvGePoint3d>& grips) { setPosition(grips[0]); }
