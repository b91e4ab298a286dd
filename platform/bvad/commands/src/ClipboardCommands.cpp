// COPYCLIP, COPYBASE and PASTECLIP through the host's own clipboard. The clipboard keeps what
// each object files, not the objects: an object's class may belong to a module that is
// unloaded before the host goes.
#include "HostCommands.h"

#include <bvad/BvDbDatabase.h>
#include <bvad/BvDbDwgFiler.h>
#include <bvad/BvDbEntity.h>
#include <bvad/BvDbExtents.h>
#include <bvad/BvDbHostApplicationServices.h>
#include <bvad/BvDbOpen.h>
#include <bvad/BvEdPrintf.h>
#include <bvad/BvEdPrompt.h>
#include <bvad/BvRxObject.h>

#include <db/BvDbSameIdMapping.h>

#include <memory>
#include <vector>

namespace bvad_commands {

namespace {

struct ClipboardObject {
  BvString className;
  Json::Value fields;
  BvDbObjectId blockId;
};

struct Clipboard {
  // The block table of the drawing copied from: ids are never reused, so this names the
  // drawing even after it has gone.
  BvDbObjectId sourceBlockTable;
  BvGePoint3d base;  // world coordinates
  std::vector<ClipboardObject> objects;
};

Clipboard& clipboard() {
  static Clipboard board;
  return board;
}

BvDbDatabase* workingDatabase() { return bvdbHostApplicationServices()->workingDatabase(); }

// Fills the clipboard with what the objects file; the base point is given, or the lower left
// corner of the objects' extents.
void copyToClipboard(const BvArray<BvDbObjectId>& ids, const BvGePoint3d* base) {
  Clipboard copied;
  copied.sourceBlockTable = workingDatabase()->blockTableId();
  BvDbExtents extents;
  for (const BvDbObjectId& id : ids) {
    BvDbObjectPointer<BvDbEntity> entity(id, BvDb::kForRead);
    if (!entity)
      continue;
    ClipboardObject object{entity->isA()->name(), Json::Value(Json::objectValue),
                           entity->blockId()};
    BvDbDwgFiler filer(object.fields, bvdb_internal::sameIdMapping());
    if (entity->dwgOutFields(filer) != Bvad::eOk)
      continue;
    BvDbExtents own;
    if (entity->getGeomExtents(own) == Bvad::eOk)
      extents.addExt(own);
    copied.objects.push_back(std::move(object));
  }
  copied.base = base != nullptr ? *base : extents.isValid() ? extents.minPoint() : BvGePoint3d();
  bvutPrintf(L"\n%d object(s) copied to the clipboard.", static_cast<int>(copied.objects.size()));
  clipboard() = std::move(copied);
}

// A new entity of the object's class made from what it filed; null when its class is gone.
std::unique_ptr<BvDbEntity> remake(const ClipboardObject& object) {
  const BvRxClass* objectClass = bvrxFindBvRxClass(object.className.c_str());
  if (objectClass == nullptr)
    return nullptr;
  std::unique_ptr<BvRxObject> created(objectClass->create());
  std::unique_ptr<BvDbEntity> entity(BvDbEntity::cast(created.get()));
  if (entity == nullptr)
    return nullptr;
  (void)created.release();
  Json::Value fields = object.fields;
  BvDbDwgFiler filer(fields, bvdb_internal::sameIdMapping());
  if (entity->dwgInFields(filer) != Bvad::eOk)
    return nullptr;
  return entity;
}

}  // namespace

void copyClipCommand() {
  const BvArray<BvDbObjectId> ids = objectsToEdit();
  if (!ids.isEmpty())
    copyToClipboard(ids, nullptr);
}

void copyBaseCommand() {
  BvGePoint3d base;
  if (bvedGetPoint(nullptr, L"\nSpecify base point: ", base) != RTNORM)
    return;
  const BvArray<BvDbObjectId> ids = objectsToEdit();
  if (ids.isEmpty())
    return;
  const BvGePoint3d worldBase = worldPoint(base);
  copyToClipboard(ids, &worldBase);
}

// The copies go to the blocks their originals were in (the current space when that block is
// gone), moved from the base point to the insertion point.
void pasteClipCommand() {
  const Clipboard& board = clipboard();
  if (board.objects.empty()) {
    bvutPrintf(L"\nThe clipboard is empty.");
    return;
  }
  if (board.sourceBlockTable != workingDatabase()->blockTableId()) {
    bvutPrintf(L"\nThe clipboard holds objects of another drawing.");
    return;
  }
  BvGePoint3d insertion;
  if (bvedGetPoint(nullptr, L"\nSpecify insertion point: ", insertion) != RTNORM)
    return;
  const BvGeMatrix3d move = BvGeMatrix3d::translation(worldPoint(insertion) - board.base);
  int failed = 0;
  for (const ClipboardObject& object : board.objects) {
    std::unique_ptr<BvDbEntity> entity = remake(object);
    const BvDbObjectId block = object.blockId.isErased() ? BvDbObjectId::kNull : object.blockId;
    if (entity == nullptr || entity->transformBy(move) != Bvad::eOk ||
        appendEntity(std::move(entity), block).isNull())
      ++failed;
  }
  if (failed > 0)
    bvutPrintf(L"\n%d object(s) could not be pasted.", failed);
}

}  // namespace bvad_commands
