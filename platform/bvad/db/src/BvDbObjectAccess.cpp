// The database's access to the inner state of its objects.
#include <db/BvDbDatabaseImpl.h>
#include <db/BvDbNames.h>
#include <db/BvDbObjectAccess.h>

#include <bvad/BvDbLayerTable.h>
#include <bvad/BvDbLinetypeTable.h>
#include <bvad/BvDbSymbolUtilities.h>
#include <bvad/BvUtf8.h>

#include "BvDbObjectRegistry.h"

#include <QString>

#include <algorithm>

BvDbObject* BvDbObjectAccess::objectFor(BvDbObjectId id) { return bvdb_internal::objectOf(id); }

BvDbObjectId BvDbObjectAccess::recordNamed(BvDbObjectId tableId, const wchar_t* name) {
  const auto* table = objectAs<BvDbSymbolTable>(tableId);
  if (table == nullptr || name == nullptr)
    return {};
  const InternalAccess access(*table);
  BvDbObjectId id;
  return table->getAt(name, id) == Bvad::eOk ? id : BvDbObjectId();
}

BvDbObjectId BvDbObjectAccess::adopt(BvDbDatabase& database, std::unique_ptr<BvDbObject> object,
                                     BvDbObjectId ownerId, BvDbHandle handle) {
  BvDbDatabase::Impl& state = impl(database);
  if (handle.isNull())
    handle = BvDbHandle(state.handseed);
  state.handseed = std::max(state.handseed, handle.value() + 1);
  BvDbObjectId id;
  if (const auto reserved = state.reservedIds.find(handle.value());
      reserved != state.reservedIds.end()) {
    id = reserved->second;
    state.reservedIds.erase(reserved);
    bvdb_internal::bindObject(id, object.get());
  } else {
    id = bvdb_internal::newObjectId(&database, object.get());
  }
  object->database_ = &database;
  object->id_ = id;
  object->handle_ = handle;
  object->ownerId_ = ownerId;
  state.objects[handle.value()] = std::move(object);
  ++state.changeCount;
  return id;
}

void BvDbObjectAccess::open(BvDbObject& object, BvDb::OpenMode mode) {
  object.openModes_.push_back(mode);
  bvdb_internal::noteOpened();
}

void BvDbObjectAccess::bindLayout(BvDbBlockTableRecord& block, BvDbLayout& layout,
                                  BvDbObjectId blockId, BvDbObjectId layoutId, int tabOrder) {
  block.layoutId_ = layoutId;
  layout.blockTableRecordId_ = blockId;
  layout.tabOrder_ = tabOrder;
}

void BvDbObjectAccess::setEntityDefaults(BvDbEntity& entity, BvDbDatabase& database) {
  // Ids of another database are replaced by the records of the same name in this one. The
  // fallback record is looked up by name only when it is needed.
  using FallbackId = BvDbObjectId (BvDbDatabase::*)() const;
  const auto sameNameIn = [&database](BvDbObjectId id, BvDbObjectId tableId, FallbackId fallback) {
    if (!id.isNull() && id.database() == &database && !id.isErased())
      return id;
    const auto* record = objectAs<BvDbSymbolTableRecord>(id);
    const auto* table = objectAs<BvDbSymbolTable>(tableId);
    if (record == nullptr || table == nullptr)
      return (database.*fallback)();
    const BvString& name = record->name_;
    for (const BvDbObjectId candidate : table->records_) {
      const auto* other = objectAs<BvDbSymbolTableRecord>(candidate);
      if (other != nullptr && !other->isErased() && bvdbNamesEqual(other->name_, name))
        return candidate;
    }
    return (database.*fallback)();
  };
  entity.layerId_ =
      sameNameIn(entity.layerId_, database.layerTableId(), &BvDbDatabase::layerZeroId);
  entity.linetypeId_ =
      sameNameIn(entity.linetypeId_, database.linetypeTableId(), &BvDbDatabase::byLayerLinetypeId);
}

bool BvDbObjectAccess::hasEssentialName(const BvDbObject& object) {
  const BvDbDatabase* database = object.database();
  // Only named records have a name to keep: an entity is answered without looking names up.
  if (database == nullptr || BvDbSymbolTableRecord::cast(&object) == nullptr)
    return false;
  const BvDbObjectId id = object.objectId();
  return id == database->layerZeroId() || id == database->byLayerLinetypeId() ||
         id == BvDbSymbolUtilities::servicesPtr106()->blockModelSpaceId(database);
}

bool BvDbObjectAccess::isEssential(const BvDbObject& object) {
  const BvDbDatabase* database = object.database();
  if (database == nullptr)
    return false;
  const BvDbDatabase::Impl& state = impl(*database);
  const BvDbObjectId id = object.objectId();
  if (id == state.blockTable || id == state.layerTable || id == state.linetypeTable ||
      id == state.textStyleTable || id == state.layoutDictionary || id == state.currentLayout ||
      hasEssentialName(object))
    return true;
  if (const auto* block = BvDbBlockTableRecord::cast(&object))
    return !block->layoutId_.isNull() && !block->layoutId_.isErased();
  if (const auto* layout = BvDbLayout::cast(&object))
    return layout->blockTableRecordId_ ==
           BvDbSymbolUtilities::servicesPtr106()->blockModelSpaceId(database);
  return false;
}

void BvDbObjectAccess::detachDeleted(BvDbObject& object) {
  BvDbDatabase::Impl& state = impl(*object.database_);
  const auto found = state.objects.find(object.handle_.value());
  if (found != state.objects.end() && found->second.get() == &object)
    static_cast<void>(found->second.release());
  state.objects.erase(object.handle_.value());
  for (std::size_t i = 0; i < object.openModes_.size(); ++i)
    bvdb_internal::noteClosed();
  bvdb_internal::bindObject(object.id_, nullptr);
  object.database_ = nullptr;
}

BvDbDwgFiler::IdMapping BvDbObjectAccess::sameIdMapping() {
  return {[](BvDbObjectId id) { return Json::Value(Json::UInt64(id.serial())); },
          [](const Json::Value& value, BvDbObjectId& id) {
            if (!value.isUInt64())
              return false;
            id = BvDbObjectId::fromSerial(value.asUInt64());
            return true;
          }};
}
