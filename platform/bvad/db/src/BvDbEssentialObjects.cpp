// The objects every drawing file needs, which erasing and renaming leave alone.
#include <db/BvDbEssentialObjects.h>

#include <bvad/BvDbBlockTable.h>
#include <bvad/BvDbDatabase.h>
#include <bvad/BvDbLayout.h>
#include <bvad/BvDbSymbolUtilities.h>

#include <db/BvDbBlockTableRecordAccess.h>
#include <db/BvDbDatabaseAccess.h>
#include <db/BvDbDatabaseImpl.h>
#include <db/BvDbLayoutAccess.h>

bool bvdb_internal::hasEssentialName(const BvDbObject& object) {
  const BvDbDatabase* database = object.database();
  // Only named records have a name to keep: an entity is answered without looking names up.
  if (database == nullptr || BvDbSymbolTableRecord::cast(&object) == nullptr)
    return false;
  const BvDbObjectId id = object.objectId();
  return id == database->layerZeroId() || id == database->byLayerLinetypeId() ||
         id == BvDbSymbolUtilities::servicesPtr106()->blockModelSpaceId(database);
}

bool bvdb_internal::isEssential(const BvDbObject& object) {
  const BvDbDatabase* database = object.database();
  if (database == nullptr)
    return false;
  const BvDbDatabase::Impl& state = BvDbDatabaseAccess::impl(*database);
  const BvDbObjectId id = object.objectId();
  if (id == state.blockTable || id == state.layerTable || id == state.linetypeTable ||
      id == state.textStyleTable || id == state.layoutDictionary || id == state.currentLayout ||
      hasEssentialName(object))
    return true;
  if (const auto* block = BvDbBlockTableRecord::cast(&object)) {
    const BvDbObjectId layoutId = BvDbBlockTableRecordAccess::layoutId(*block);
    return !layoutId.isNull() && !layoutId.isErased();
  }
  if (const auto* layout = BvDbLayout::cast(&object))
    return BvDbLayoutAccess::blockTableRecordId(*layout) ==
           BvDbSymbolUtilities::servicesPtr106()->blockModelSpaceId(database);
  return false;
}
