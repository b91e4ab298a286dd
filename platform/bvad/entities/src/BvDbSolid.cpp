// Solids.
#include <bvad/BvDbSolid.h>

#include "BvDbCorners.h"
#include "BvGeTransformPoints.h"

// Keeps a solid as one list of corners, which passes bvIsCornerList when set and is handed out
// again as grips, moved by transformations and filed under a single member.
BVRX_DEFINE_MEMBERS(BvDbSolid, BvDbEntity)

const BvArray<BvGePoint3d>& BvDbSolid::corners() const {
  assertReadEnabled();
  return corners_;
}

Bvad::ErrorStatus BvDbSolid::setCorners(const BvArray<BvGePoint3d>& corners) {
  if (!bvIsCornerList(corners))
    return Bvad::eInvalidInput;
  assertWriteEnabled();
  corners_ = corners;
  return Bvad::eOk;
}

Bvad::ErrorStatus BvDbSolid::transformBy(const BvGeMatrix3d& transform) {
  assertWriteEnabled();
  // No copy is needed here: bvTransformPoints checks every corner before it moves the first, so
  // eInvalidInput leaves the list as it was.
  return bvTransformPoints(corners_, transform) ? Bvad::eOk : Bvad::eInvalidInput;
}

Bvad::ErrorStatus BvDbSolid::dwgOutFields(BvDbDwgFiler& filer) const {
  BvDbEntity::dwgOutFields(filer);
  filer.writePoints("corners", corners_);
  return filer.status();
}

Bvad::ErrorStatus BvDbSolid::dwgInFields(BvDbDwgFiler& filer) {
  BvDbEntity::dwgInFields(filer);
  bvReadCorners(filer, corners_);
  return filer.status();
}

Bvad::ErrorStatus BvDbSolid::getGripPoints(BvArray<BvGePoint3d>& grips) const {
  assertReadEnabled();
  for (const BvGePoint3d& corner : corners_)
    grips.append(corner);
  return Bvad::eOk;
}

void BvDbSolid::setGripPoints(const BvArray<BvGePoint3d>& grips) {
  // Grips take the same path as new corners, so a list that setCorners refuses changes nothing.
  static_cast<void>(setCorners(grips));
}
