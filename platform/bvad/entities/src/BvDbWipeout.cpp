// Wipeouts.
#include <bvad/BvDbWipeout.h>

#include <bvad/BvDbDwgFiler.h>

#include "BvGeTransformPoints.h"

// Keeps the outline of a wipeout as one list of points, held to the same rule of three or more
// finite points whether it is set by a caller or read from a file.
BVRX_DEFINE_MEMBERS(BvDbWipeout, BvDbEntity)

namespace {

bool isValidFrame(const BvArray<BvGePoint3d>& frame) {
  return frame.length() >= 3 && bvIsFinite(frame);
}

}  // namespace

const BvArray<BvGePoint3d>& BvDbWipeout::frame() const {
  assertReadEnabled();
  return frame_;
}

Bvad::ErrorStatus BvDbWipeout::setFrame(const BvArray<BvGePoint3d>& frame) {
  if (!isValidFrame(frame))
    return Bvad::eInvalidInput;
  assertWriteEnabled();
  frame_ = frame;
  return Bvad::eOk;
}

Bvad::ErrorStatus BvDbWipeout::transformBy(const BvGeMatrix3d& transform) {
  assertWriteEnabled();
  // The points are all checked before the first is moved, so a refused transformation leaves the
  // frame as it was.
  return bvTransformPoints(frame_, transform) ? Bvad::eOk : Bvad::eInvalidInput;
}

Bvad::ErrorStatus BvDbWipeout::dwgOutFields(BvDbDwgFiler& filer) const {
  BvDbEntity::dwgOutFields(filer);
  filer.writePoints("frame", frame_);
  return filer.status();
}

Bvad::ErrorStatus BvDbWipeout::dwgInFields(BvDbDwgFiler& filer) {
  BvDbEntity::dwgInFields(filer);
  // The frame is judged only after a successful read, so a failed read is not also reported as a
  // short frame.
  if (filer.readPoints("frame", frame_) && !isValidFrame(frame_))
    filer.setError("member 'frame' is not 3 or more points");
  return filer.status();
}
