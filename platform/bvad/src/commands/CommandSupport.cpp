// What the host's commands share: appending new entities and choosing the objects to edit.
#include "commands/HostCommands.h"

#include <bvad/BvDbBlockTable.h>
#include <bvad/BvDbDatabase.h>
#include <bvad/BvDbEntity.h>
#include <bvad/BvDbHostApplicationServices.h>
#include <bvad/BvDbOpen.h>
#include <bvad/BvEdPrompt.h>
#include <bvad/BvEdSelection.h>

namespace bvad_commands {

// Shared steps behind the host's drawing and editing commands. New entities enter the drawing
// through appendEntity, which owns the entity it is given and answers a null id on failure. Edits
// run object by object through editEach, where a failed one is counted and the rest still go on.
BvDbObjectId appendEntity(std::unique_ptr<BvDbEntity> entity, BvDbObjectId blockId) {
  BvDbDatabase* database = bvdbHostApplicationServices()->workingDatabase();
  if (entity == nullptr || database == nullptr)
    return BvDbObjectId::kNull;
  BvDbObjectPointer<BvDbBlockTableRecord> block(
      blockId.isNull() ? database->currentSpaceId() : blockId, BvDb::kForWrite);
  if (!block)
    return BvDbObjectId::kNull;
  BvDbObjectId id;
  // Until this succeeds the unique_ptr still owns the entity, so a failed append destroys it on
  // return.
  if (block->appendBvDbEntity(id, entity.get()) != Bvad::eOk)
    return BvDbObjectId::kNull;
  // Resident now: the database owns it, and it is open for write until closed here.
  entity.release()->close();
  return id;
}

BvArray<BvDbObjectId> objectsToEdit() {
  BvArray<BvDbObjectId> ids = bvedPickfirstIds();
  if (!ids.isEmpty()) {
    // The pick-first set is used up here, so the next command does not act on it again.
    bvedClearPickfirst();
    return ids;
  }
  // A selection that did not end normally gives an empty array, which callers take as nothing to
  // do.
  if (bvedSelectObjects(ids) != RTNORM)
    ids.removeAll();
  return ids;
}

}  // namespace bvad_commands
