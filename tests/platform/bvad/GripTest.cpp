// Moving the grips of the host's entities.
#include <bvad/BvDbBlockReference.h>
#include <bvad/BvDbCircle.h>
#include <bvad/BvDbLine.h>
#include <bvad/BvDbPolyline.h>
#include <bvad/BvDbText.h>

#include "GripChecks.h"

namespace {

TEST(GripTest, EveryEntityWithGripsMovesThemAndRefusesAnIndexThatIsNoGrip) {
  BvDbPolyline polyline;
  BvArray<BvGePoint3d> points;
  // The third point has another height, so the polyline does not lie in one plane of constant z.
  for (const BvGePoint3d& point :
       {BvGePoint3d(0, 0, 0), BvGePoint3d(4, 1, 0), BvGePoint3d(2, 5, 1)})
    points.append(point);
  polyline.setPoints(points);
  expectGripMoves(polyline);
  expectGripMoves(BvDbLine({1, 2, 0}, {5, -6, 0.25}));
  expectGripMoves(BvDbCircle({1, 1, 0}, 2.0));
  expectGripMoves(BvDbText({-3, 4, 0}, L"A"));
  // The block id is null, so the grips have to work without a block definition.
  expectGripMoves(BvDbBlockReference({7, 8, 0}, BvDbObjectId()));
}

// With no grips, index 0 is already one past the last and must be refused.
TEST(GripTest, AnEntityWithoutGripsHasNoIndexToMove) { expectGripMoves(BvDbEntity()); }

}  // namespace
