// MOVE, COPY and ERASE on the pick-first set or on the objects the user selects.
#include "commands/HostCommands.h"

#include <bvad/BvDbEntity.h>
#include <bvad/BvDbOpen.h>
#include <bvad/BvEdPrintf.h>
#include <bvad/BvEdPrompt.h>
#include <bvad/BvEdView.h>
#include <bvad/BvGeMatrix3d.h>

namespace bvad_commands {

namespace {

// The displacement from a base point to a second point, in world coordinates; none when the
// user did not give both.
std::optional<BvGeMatrix3d> askDisplacement() {
  BvGePoint3d base;
  if (bvedGetPoint(nullptr, L"\nSpecify base point: ", base) != RTNORM)
    return std::nullopt;
  BvGePoint3d second;
  if (bvedGetPoint(&base, L"\nSpecify second point: ", second) != RTNORM)
    return std::nullopt;
  const BvEdView& view = BvEdView::current();
  return BvGeMatrix3d::translation(view.ucsToWcs(second) - view.ucsToWcs(base));
}

void reportSkipped(int skipped) {
  if (skipped > 0)
    bvutPrintf(L"\n%d object(s) could not be changed (on a locked layer, or erased).", skipped);
}

}  // namespace

void moveCommand() {
  const BvArray<BvDbObjectId> ids = objectsToEdit();
  if (ids.isEmpty())
    return;
  const std::optional<BvGeMatrix3d> displacement = askDisplacement();
  if (!displacement)
    return;
  int skipped = 0;
  for (const BvDbObjectId& id : ids) {
    BvDbObjectPointer<BvDbEntity> entity(id, BvDb::kForWrite);
    if (!entity || entity->transformBy(*displacement) != Bvad::eOk)
      ++skipped;
  }
  reportSkipped(skipped);
}

void copyCommand() {
  const BvArray<BvDbObjectId> ids = objectsToEdit();
  if (ids.isEmpty())
    return;
  const std::optional<BvGeMatrix3d> displacement = askDisplacement();
  if (!displacement)
    return;
  int skipped = 0;
  for (const BvDbObjectId& id : ids) {
    std::unique_ptr<BvDbEntity> copy;
    BvDbObjectId blockId;
    {
      BvDbObjectPointer<BvDbEntity> original(id, BvDb::kForRead);
      if (original) {
        copy.reset(BvDbEntity::cast(original->clone()));
        blockId = original->blockId();
      }
    }
    if (copy == nullptr || copy->transformBy(*displacement) != Bvad::eOk ||
        appendEntity(std::move(copy), blockId).isNull())
      ++skipped;
  }
  reportSkipped(skipped);
}

void eraseCommand() {
  const BvArray<BvDbObjectId> ids = objectsToEdit();
  int skipped = 0;
  for (const BvDbObjectId& id : ids) {
    BvDbObjectPointer<BvDbEntity> entity(id, BvDb::kForWrite);
    if (!entity || entity->erase() != Bvad::eOk)
      ++skipped;
  }
  reportSkipped(skipped);
}

}  // namespace bvad_commands
