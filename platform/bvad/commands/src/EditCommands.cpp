// MOVE, COPY and ERASE on the pick-first set or on the objects the user selects.
#include "HostCommands.h"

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

}  // namespace

void moveCommand() {
  const std::optional<Displacement> move = askObjectsAndDisplacement();
  if (!move)
    return;
  transformEach(move->ids, move->transform);
}

void copyCommand() {
  const std::optional<Displacement> copy = askObjectsAndDisplacement();
  if (!copy)
    return;
  editEach(copy->ids, [&](BvDbObjectId id) { return appendTransformedCopy(id, copy->transform); });
}

void eraseCommand() {
  editEach(objectsToEdit(), [](BvDbObjectId id) {
    BvDbObjectPointer<BvDbEntity> entity(id, BvDb::kForWrite);
    return entity && entity->erase() == Bvad::eOk;
  });
}

}  // namespace bvad_commands
