// MOVE, COPY and ERASE on the pick-first set or on the objects the user selects.
#include "commands/HostCommands.h"

#include <bvad/BvDbEntity.h>
#include <bvad/BvDbOpen.h>
#include <bvad/BvEdPrintf.h>
#include <bvad/BvEdPrompt.h>
#include <bvad/BvEdView.h>
#include <bvad/BvGeMatrix3d.h>

#include <optional>
#include <utility>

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

// The objects of a move or copy and how far they go; none when the user gave up.
struct Displacement {
  BvArray<BvDbObjectId> ids;
  BvGeMatrix3d transform;
};

std::optional<Displacement> askObjectsAndDisplacement() {
  BvArray<BvDbObjectId> ids = objectsToEdit();
  if (ids.isEmpty())
    return std::nullopt;
  const std::optional<BvGeMatrix3d> transform = askDisplacement();
  if (!transform)
    return std::nullopt;
  return Displacement{std::move(ids), *transform};
}

// Applies edit (true when it changed the object) to each object, then tells the user how many
// objects could not be changed.
template <typename Edit>
void editEach(const BvArray<BvDbObjectId>& ids, Edit edit) {
  int skipped = 0;
  for (const BvDbObjectId& id : ids)
    if (!edit(id))
      ++skipped;
  if (skipped > 0)
    bvutPrintf(
        L"\n%d object(s) could not be changed (on a locked layer, erased, or moved out of range).",
        skipped);
}

}  // namespace

void moveCommand() {
  const std::optional<Displacement> move = askObjectsAndDisplacement();
  if (!move)
    return;
  editEach(move->ids, [&](BvDbObjectId id) {
    BvDbObjectPointer<BvDbEntity> entity(id, BvDb::kForWrite);
    return entity && entity->transformBy(move->transform) == Bvad::eOk;
  });
}

void copyCommand() {
  const std::optional<Displacement> copy = askObjectsAndDisplacement();
  if (!copy)
    return;
  editEach(copy->ids, [&](BvDbObjectId id) {
    std::unique_ptr<BvDbEntity> duplicate;
    BvDbObjectId blockId;
    {
      BvDbObjectPointer<BvDbEntity> original(id, BvDb::kForRead);
      if (original) {
        duplicate.reset(BvDbEntity::cast(original->clone()));
        blockId = original->blockId();
      }
    }
    return duplicate != nullptr && duplicate->transformBy(copy->transform) == Bvad::eOk &&
           !appendEntity(std::move(duplicate), blockId).isNull();
  });
}

void eraseCommand() {
  editEach(objectsToEdit(), [](BvDbObjectId id) {
    BvDbObjectPointer<BvDbEntity> entity(id, BvDb::kForWrite);
    return entity && entity->erase() == Bvad::eOk;
  });
}

}  // namespace bvad_commands
