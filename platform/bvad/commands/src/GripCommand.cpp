// GRIP_STRETCH: moves one grip of a selected entity, as a drag of that grip does.
#include <bvad/BvEdGrips.h>

#include "HostCommands.h"

#include <bvad/BvDbEntity.h>
#include <bvad/BvDbOpen.h>
#include <bvad/BvEdCommandProcessor.h>
#include <bvad/BvEdPrintf.h>
#include <bvad/BvEdSelection.h>
#include <bvad/BvEdSysVars.h>
#include <bvad/BvEdView.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// Moves a grip in two halves: bvedStretchGrip leaves a drag in the static slot of pendingDrag and
// runs GRIP_STRETCH, whose handler takes the drag out and applies it. The slot is the way across
// because the handler has no parameters. Run without a waiting drag, the command only prints a
// hint.
struct GripDrag {
  BvDbObjectId id;
  int index = 0;
  BvGePoint3d target;  // world coordinates
};

// The drag that the next GRIP_STRETCH carries out.
std::optional<GripDrag>& pendingDrag() {
  static std::optional<GripDrag> drag;
  return drag;
}

}  // namespace

int bvedStretchGrip(BvDbObjectId id, int index, const BvGePoint3d& userPoint) {
  const BvArray<BvDbObjectId> selected = bvedPickfirstIds();
  // Refused while a command is active, or when the object is not in the pick-first set.
  if (!BvEdView::current().commandNames().empty() ||
      std::find(selected.begin(), selected.end(), id) == selected.end())
    return RTERROR;
  pendingDrag() = GripDrag{id, index, bvad_commands::worldPoint(userPoint)};
  (void)bvedRunCommand(L"GRIP_STRETCH");
  // Drops a drag that the command did not take, so that a later GRIP_STRETCH cannot apply it.
  pendingDrag().reset();
  // Tells that the command was started, not that the grip moved; the handler reports its failures
  // to the user only.
  return RTNORM;
}

namespace bvad_commands {

void gripStretchCommand() {
  // Empties the slot before any return below, so one drag is applied at most once.
  const std::optional<GripDrag> drag = std::exchange(pendingDrag(), std::nullopt);
  if (!drag) {
    bvutPrintf(L"\nDrag a grip of a selected object.");
    return;
  }
  BvDbObjectPointer<BvDbEntity> entity(drag->id, BvDb::kForWrite);
  if (!entity) {
    bvutPrintf(L"\nThe object cannot be changed (on a locked layer, or erased).");
    return;
  }
  BvArray<BvGePoint3d> grips;
  // Must come before grips is indexed: with 4 grips, indexes 0 to 3 pass.
  if (entity->getGripPoints(grips) != Bvad::eOk || drag->index < 0 ||
      drag->index >= grips.length()) {
    bvutPrintf(L"\nThe object has no grip %d.", drag->index);
    return;
  }
  BvArray<int> indices;
  indices.append(drag->index);
  // Takes an offset, not a position: a grip at (2,0) with target (5,1) moves by (3,1).
  if (entity->moveGripPointsAt(indices, drag->target - grips[drag->index]) != Bvad::eOk)
    bvutPrintf(L"\nThe grip cannot be moved there.");
}

}  // namespace bvad_commands
