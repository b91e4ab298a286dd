// Solid hatches.
#include <bvad/BvDbHatch.h>

#include "BvGeTransformPoints.h"

#include <algorithm>

BVRX_DEFINE_MEMBERS(BvDbHatch, BvDbEntity)

namespace {

bool isValidLoop(const BvDbHatch::Loop& loop) {
  return loop.points.length() >= 2 && bvIsFinite(loop.points) &&
         (loop.bulges.isEmpty() || loop.bulges.length() == loop.points.length()) &&
         std::all_of(loop.bulges.begin(), loop.bulges.end(),
                     [](double bulge) { return bvIsFinite(bulge); });
}

}  // namespace

const std::vector<BvDbHatch::Loop>& BvDbHatch::loops() const {
  assertReadEnabled();
  return loops_;
}

Bvad::ErrorStatus BvDbHatch::setLoops(const std::vector<Loop>& loops) {
  if (!std::all_of(loops.begin(), loops.end(), isValidLoop))
    return Bvad::eInvalidInput;
  assertWriteEnabled();
  loops_ = loops;
  return Bvad::eOk;
}

Bvad::ErrorStatus BvDbHatch::transformBy(const BvGeMatrix3d& transform) {
  assertWriteEnabled();
  std::vector<Loop> loops = loops_;
  for (Loop& loop : loops) {
    if (!bvTransformPoints(loop.points, transform))
      return Bvad::eInvalidInput;
    // A mirror turns each arc the other way.
    if (transform.det() < 0.0)
      for (double& bulge : loop.bulges)
        bulge = -bulge;
  }
  loops_ = loops;
  return Bvad::eOk;
}

Bvad::ErrorStatus BvDbHatch::dwgOutFields(BvDbDwgFiler& filer) const {
  BvDbEntity::dwgOutFields(filer);
  std::vector<BvArray<BvGePoint3d>> points;
  std::vector<BvArray<double>> bulges;
  for (const Loop& loop : loops_) {
    points.push_back(loop.points);
    bulges.push_back(loop.bulges);
  }
  filer.writePointLists("loops", points);
  filer.writeDoubleLists("bulges", bulges);
  return filer.status();
}

Bvad::ErrorStatus BvDbHatch::dwgInFields(BvDbDwgFiler& filer) {
  BvDbEntity::dwgInFields(filer);
  std::vector<BvArray<BvGePoint3d>> points;
  std::vector<BvArray<double>> bulges;
  if (!filer.readPointLists("loops", points) || !filer.readDoubleLists("bulges", bulges))
    return filer.status();
  if (bulges.size() != points.size()) {
    filer.setError("member 'bulges' is not one array per loop");
    return filer.status();
  }
  std::vector<Loop> loops;
  for (std::size_t i = 0; i < points.size(); ++i)
    loops.push_back({points[i], bulges[i]});
  if (!std::all_of(loops.begin(), loops.end(), isValidLoop))
    filer.setError("member 'loops' has a loop of fewer than 2 points or bulges not one per point");
  else
    loops_ = loops;
  return filer.status();
}
