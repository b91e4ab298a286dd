// What the host's commands share: appending new entities and choosing the objects to edit.
#include "HostCommands.h"

#include <bvad/BvDbBlockTable.h>
#include <bvad/BvDbDatabase.h>
#include <bvad/BvDbEntity.h>
#include <bvad/BvDbHostApplicationServices.h>
#include <bvad/BvDbOpen.h>
#include <bvad/BvEdPrintf.h>
#include <bvad/BvEdPrompt.h>
#include <bvad/BvEdSelection.h>
#include <bvad/BvEdView.h>

namespace bvad_commands {

// Carries the shared part of the editing commands: objectsToEdit yields the ids, and editEach runs
// one edit on each id and counts the refusals. transformEach and appendTransformedCopy open the
// object an id names and report failure as false, which is what editEach counts. New entities
// enter a block through appendEntity, which keeps ownership until the block has accepted them.
BvDbObjectId appendEntity(std::unique_ptr<BvDbEntity> entity, BvDbObjectId blockId) {
  BvDbDatabase* database = bvdbHostApplicationServices()->workingDatabase();
  if (entity == nullptr || database == nullptr)
    return BvDbObjectId::kNull;
  BvDbObjectPointer<BvDbBlockTableRecord> block(
      blockId.isNull() ? database->currentSpaceId() : blockId, BvDb::kForWrite);
  if (!block)
    return BvDbObjectId::kNull;
  BvDbObjectId id;
  // The block gets a raw pointer, so when it refuses, entity still owns the object and deletes it
  // on return.
  if (block->appendBvDbEntity(id, entity.get()) != Bvad::eOk)
    return BvDbObjectId::kNull;
  // Resident now: the database owns it, and it is open for write until closed here.
  entity.release()->close();
  return id;
}

BvArray<BvDbObjectId> objectsToEdit() {
  BvArray<BvDbObjectId> ids = bvedPickfirstIds();
  if (!ids.isEmpty()) {
    bvedClearPickfirst();
    return ids;
  }
  // Any status but RTNORM gives an empty array, so callers need only test isEmpty.
  if (bvedSelectObjects(ids) != RTNORM)
    ids.removeAll();
  return ids;
}

void editEach(const BvArray<BvDbObjectId>& ids, const std::function<bool(BvDbObjectId)>& edit) {
  int skipped = 0;
  // A refusal does not stop the loop: with 5 ids and 2 refusals, 3 objects are changed and the
  // message says 2.
  for (const BvDbObjectId& id : ids)
    if (!edit(id))
      ++skipped;
  if (skipped > 0)
    bvutPrintf(
        L"\n%d object(s) could not be changed (on a locked layer, erased, or moved out of range).",
        skipped);
}

void transformEach(const BvArray<BvDbObjectId>& ids, const BvGeMatrix3d& transform) {
  editEach(ids, [&](BvDbObjectId id) {
    BvDbObjectPointer<BvDbEntity> entity(id, BvDb::kForWrite);
    return entity && entity->transformBy(transform) == Bvad::eOk;
  });
}

bool appendTransformedCopy(BvDbObjectId id, const BvGeMatrix3d& transform) {
  std::unique_ptr<BvDbEntity> duplicate;
  // Kept outside the scope below, which closes the original before its block is opened for write.
  BvDbObjectId blockId;
  {
    BvDbObjectPointer<BvDbEntity> original(id, BvDb::kForRead);
    if (original) {
      duplicate.reset(BvDbEntity::cast(original->clone()));
      blockId = original->blockId();
    }
  }
  // The order matters: a copy that cannot be transformed never reaches the block, and duplicate
  // deletes it.
  return duplicate != nullptr && duplicate->transformBy(transform) == Bvad::eOk &&
         !appendEntity(std::move(duplicate), blockId).isNull();
}

BvGePoint3d worldPoint(const BvGePoint3d& userPoint) {
  return BvEdView::current().ucsToWcs(userPoint);
}

}  // namespace bvad_commands
