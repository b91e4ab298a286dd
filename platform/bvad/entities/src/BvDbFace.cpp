// Faces.
#include <bvad/BvDbFace.h>

#include "BvDbCorners.h"
#include "BvGeTransformPoints.h"

// Keeps a face as three or four corners and a bit mask of hidden edges. Setting corners, reading
// them and dragging grips all pass through the same corner list check, and the mask is kept apart
// from the corners, so changing them does not alter which edges are hidden.
BVRX_DEFINE_MEMBERS(BvDbFace, BvDbEntity)

namespace {

// One bit for each of the edges 0 to 3; also the highest mask the reader accepts.
constexpr std::int64_t kAllEdges = 0xF;

}  // namespace

const BvArray<BvGePoint3d>& BvDbFace::corners() const {
  assertReadEnabled();
  return corners_;
}

Bvad::ErrorStatus BvDbFace::setCorners(const BvArray<BvGePoint3d>& corners) {
  if (!bvIsCornerList(corners))
    return Bvad::eInvalidInput;
  assertWriteEnabled();
  corners_ = corners;
  return Bvad::eOk;
}

bool BvDbFace::isEdgeVisibleAt(int edge) const {
  assertReadEnabled();
  // The range test comes first because shifting by a negative count is undefined. An edge out of
  // range counts as not visible.
  return edge >= 0 && edge < 4 && (hiddenEdges_ & (1 << edge)) == 0;
}

void BvDbFace::setEdgeVisibleAt(int edge, bool visible) {
  assertWriteEnabled();
  if (edge < 0 || edge >= 4)
    return;
  // A set bit means hidden. Hiding edge 2 of a mask of 0 gives 4, and showing it again clears that
  // bit back to 0.
  hiddenEdges_ = visible ? hiddenEdges_ & ~(1 << edge) : hiddenEdges_ | (1 << edge);
}

Bvad::ErrorStatus BvDbFace::transformBy(const BvGeMatrix3d& transform) {
  assertWriteEnabled();
  return bvTransformPoints(corners_, transform) ? Bvad::eOk : Bvad::eInvalidInput;
}

Bvad::ErrorStatus BvDbFace::dwgOutFields(BvDbDwgFiler& filer) const {
  BvDbEntity::dwgOutFields(filer);
  filer.writePoints("corners", corners_);
  // A face with all edges visible files no mask, which is why the member is optional on reading.
  if (hiddenEdges_ != 0)
    filer.writeInt("hiddenEdges", hiddenEdges_);
  return filer.status();
}

Bvad::ErrorStatus BvDbFace::dwgInFields(BvDbDwgFiler& filer) {
  BvDbEntity::dwgInFields(filer);
  bvReadCorners(filer, corners_);
  static_cast<void>(filer.readOptionalInt("hiddenEdges", 0, kAllEdges, hiddenEdges_));
  return filer.status();
}

Bvad::ErrorStatus BvDbFace::getGripPoints(BvArray<BvGePoint3d>& grips) const {
  assertReadEnabled();
  for (const BvGePoint3d& corner : corners_)
    grips.append(corner);
  return Bvad::eOk;
}

void BvDbFace::setGripPoints(const BvArray<BvGePoint3d>& grips) {
  // A grip list that is not three or four finite points leaves the corners unchanged, since the
  // status is dropped here.
  static_cast<void>(setCorners(grips));
}
