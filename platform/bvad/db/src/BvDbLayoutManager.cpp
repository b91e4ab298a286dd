// The layouts of a database and which one is current.
#include <bvad/BvDbLayoutManager.h>

#include <bvad/BvDbBlockTable.h>
#include <bvad/BvDbDatabase.h>
#include <bvad/BvDbDictionary.h>
#include <bvad/BvDbHostApplicationServices.h>
#include <bvad/BvDbLayout.h>

#include <db/BvDbAdopt.h>
#include <db/BvDbDatabaseAccess.h>
#include <db/BvDbDatabaseImpl.h>
#include <db/BvDbDictionaryAccess.h>
#include <db/BvDbInternalAccess.h>
#include <db/BvDbNames.h>
#include <db/BvDbObjectLookup.h>
#include <db/BvDbSymbolTableAccess.h>

#include <algorithm>

namespace {

const BvDbDatabase* orWorking(const BvDbDatabase* database) {
  return database != nullptr ? database : bvdbHostApplicationServices()->workingDatabase();
}

BvDbDatabase* orWorking(BvDbDatabase* database) {
  return database != nullptr ? database : bvdbHostApplicationServices()->workingDatabase();
}

// The layout object of id when it is a layout that is not erased.
const BvDbLayout* liveLayout(BvDbObjectId id) {
  const auto* layout = bvdb_internal::objectAs<BvDbLayout>(id);
  return layout != nullptr && !layout->isErased() ? layout : nullptr;
}

BvString layoutName(const BvDbLayout& layout) {
  const BvDbInternalAccess access(layout);
  return layout.getName();
}

}  // namespace

BvDbObjectId BvDbLayoutManager::getActiveLayoutBTRId(const BvDbDatabase* database) const {
  database = orWorking(database);
  return database != nullptr ? database->currentSpaceId() : BvDbObjectId();
}

BvString BvDbLayoutManager::findActiveLayout(bool allowModel, const BvDbDatabase* database) const {
  const BvDbLayout* layout = liveLayout(getActiveLayoutId(database));
  if (layout == nullptr)
    return {};
  const BvString name = layoutName(*layout);
  if (!allowModel && bvdbNamesEqual(name, kBvDbModelLayout))
    return {};
  return name;
}

BvDbObjectId BvDbLayoutManager::getActiveLayoutId(const BvDbDatabase* database) const {
  database = orWorking(database);
  return database != nullptr ? database->currentLayoutId() : BvDbObjectId();
}

Bvad::ErrorStatus BvDbLayoutManager::setCurrentLayoutId(BvDbObjectId layoutId) {
  if (liveLayout(layoutId) == nullptr)
    return Bvad::eKeyNotFound;
  BvDbDatabaseAccess::impl(*layoutId.database()).currentLayout = layoutId;
  return Bvad::eOk;
}

Bvad::ErrorStatus BvDbLayoutManager::setCurrentLayout(const wchar_t* name, BvDbDatabase* database) {
  const BvDbObjectId layoutId = findLayoutNamed(name, orWorking(database));
  return layoutId.isNull() ? Bvad::eKeyNotFound : setCurrentLayoutId(layoutId);
}

BvDbObjectId BvDbLayoutManager::findLayoutNamed(const wchar_t* name,
                                                const BvDbDatabase* database) const {
  if (name == nullptr)
    return {};
  for (const BvDbObjectId id : layoutIds(database))
    if (bvdbNamesEqual(layoutName(*liveLayout(id)), name))
      return id;
  return {};
}

bool BvDbLayoutManager::layoutExists(const wchar_t* name, const BvDbDatabase* database) const {
  return !findLayoutNamed(name, database).isNull();
}

int BvDbLayoutManager::countLayouts(const BvDbDatabase* database) const {
  return static_cast<int>(layoutIds(database).size());
}

std::vector<BvDbObjectId> BvDbLayoutManager::layoutIds(const BvDbDatabase* database) const {
  database = orWorking(database);
  if (database == nullptr)
    return {};
  auto* dictionary = bvdb_internal::objectAs<BvDbDictionary>(database->layoutDictionaryId());
  if (dictionary == nullptr)
    return {};
  std::vector<std::pair<int, BvDbObjectId>> ordered;
  for (const auto& [name, id] : BvDbDictionaryAccess::entries(*dictionary))
    if (const BvDbLayout* layout = liveLayout(id)) {
      const BvDbInternalAccess access(*layout);
      ordered.emplace_back(layout->getTabOrder(), id);
    }
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<BvDbObjectId> ids;
  for (const auto& [order, id] : ordered)
    ids.push_back(id);
  return ids;
}

Bvad::ErrorStatus BvDbLayoutManager::createLayout(const wchar_t* name, BvDbObjectId& layoutId,
                                                  BvDbObjectId& blockTableRecordId,
                                                  BvDbDatabase* database) {
  layoutId = blockTableRecordId = BvDbObjectId();
  database = orWorking(database);
  if (database == nullptr)
    return Bvad::eNoDatabase;
  if (name == nullptr || *name == L'\0')
    return Bvad::eInvalidInput;
  if (layoutExists(name, database))
    return Bvad::eDuplicateKey;
  const int tabOrder = countLayouts(database);
  auto* table = bvdb_internal::objectAs<BvDbBlockTable>(database->blockTableId());
  auto* dictionary = bvdb_internal::objectAs<BvDbDictionary>(database->layoutDictionaryId());
  if (table == nullptr || dictionary == nullptr)
    return Bvad::eNoDatabase;
  // Paper-space records after the first are "*Paper_Space0", "*Paper_Space1", ...
  BvString blockName;
  for (int n = 0;; ++n) {
    blockName = kBvDbPaperSpace + std::to_wstring(n);
    const BvDbInternalAccess access(*table);
    if (!table->has(blockName.c_str()))
      break;
  }
  auto block = std::make_unique<BvDbBlockTableRecord>();
  static_cast<void>(block->setName(blockName.c_str()));
  blockTableRecordId = bvdb_internal::adopt(*database, std::move(block), database->blockTableId());
  BvDbSymbolTableAccess::records(*table).push_back(blockTableRecordId);
  layoutId = bvdb_internal::adoptLayout(*database, blockTableRecordId, name, tabOrder);
  return Bvad::eOk;
}
