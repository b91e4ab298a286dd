// Databases: the default drawing, tables, handles, reactors and file names.
#include <bvad/BvDbDatabase.h>

#include <bvad/BvDbBlockTable.h>
#include <bvad/BvDbDictionary.h>
#include <bvad/BvDbHostApplicationServices.h>
#include <bvad/BvDbLayerTable.h>
#include <bvad/BvDbLayout.h>
#include <bvad/BvDbLinetypeTable.h>
#include <bvad/BvDbOpen.h>
#include <bvad/BvDbTextStyleTable.h>
#include <bvad/BvProgrammingError.h>

#include <db/BvDbAdopt.h>
#include <db/BvDbContainers.h>
#include <db/BvDbDatabaseImpl.h>
#include <db/BvDbInternalAccess.h>
#include <db/BvDbObjectLookup.h>
#include <db/BvDbObjectState.h>
#include <db/BvDbSymbolTableAccess.h>

#include "BvDbObjectRegistry.h"
#include "BvDbUndoHistory.h"

#include <algorithm>
#include <cmath>

namespace {

// Makes a named record resident in table without opening either.
template <typename Record>
BvDbObjectId addDefaultRecord(BvDbDatabase& database, BvDbObjectId tableId, const wchar_t* name) {
  // The record is named while it is still free, then adopted with the table as its owner.
  auto record = std::make_unique<Record>();
  static_cast<void>(record->setName(name));
  const BvDbObjectId id = bvdb_internal::adopt(database, std::move(record), tableId);
  // adopt sets only the owner; the table knows its records through this list, so the id has to be
  // entered here as well.
  BvDbSymbolTableAccess::records(*bvdb_internal::objectAs<BvDbSymbolTable>(tableId)).push_back(id);
  return id;
}

// The order follows the references: tables before their records, the continuous linetype before
// the layer that uses it, block records before their layouts. It also fixes the handles. In a new
// database the seed starts at 1, so the tables and the dictionary get 1 to 5, the linetypes 6 to
// 8, layer "0" 9, the text style 10, the two spaces 11 and 12 and their layouts 13 and 14.
// Reordering the calls would change these handles.
void buildDefaultDrawing(BvDbDatabase& database, BvDbDatabase::Impl& state) {
  state.blockTable = bvdb_internal::adopt(database, std::make_unique<BvDbBlockTable>(), {});
  state.layerTable = bvdb_internal::adopt(database, std::make_unique<BvDbLayerTable>(), {});
  state.linetypeTable = bvdb_internal::adopt(database, std::make_unique<BvDbLinetypeTable>(), {});
  state.textStyleTable = bvdb_internal::adopt(database, std::make_unique<BvDbTextStyleTable>(), {});
  // Has to be stored before adoptLayout runs, which asks the database for this id.
  state.layoutDictionary = bvdb_internal::adopt(database, std::make_unique<BvDbDictionary>(), {});

  addDefaultRecord<BvDbLinetypeTableRecord>(database, state.linetypeTable, kBvDbByBlock);
  addDefaultRecord<BvDbLinetypeTableRecord>(database, state.linetypeTable, kBvDbByLayer);
  const BvDbObjectId continuous =
      addDefaultRecord<BvDbLinetypeTableRecord>(database, state.linetypeTable, kBvDbContinuous);
  auto* continuousRecord = bvdb_internal::objectAs<BvDbLinetypeTableRecord>(continuous);
  // The record was never opened, so this access is what enables the setter below; it lasts until
  // the function ends.
  const BvDbInternalAccess continuousSetUp(*continuousRecord);
  continuousRecord->setComments(L"Solid line");
  const BvDbObjectId layerZero =
      addDefaultRecord<BvDbLayerTableRecord>(database, state.layerTable, L"0");
  auto* layerZeroRecord = bvdb_internal::objectAs<BvDbLayerTableRecord>(layerZero);
  const BvDbInternalAccess layerZeroSetUp(*layerZeroRecord);
  layerZeroRecord->setLinetypeObjectId(continuous);
  addDefaultRecord<BvDbTextStyleTableRecord>(database, state.textStyleTable,
                                             kBvDbStandardTextStyle);

  const BvDbObjectId modelSpace =
      addDefaultRecord<BvDbBlockTableRecord>(database, state.blockTable, kBvDbModelSpace);
  const BvDbObjectId paperSpace =
      addDefaultRecord<BvDbBlockTableRecord>(database, state.blockTable, kBvDbPaperSpace);
  bvdb_internal::adoptLayout(database, modelSpace, kBvDbModelLayout, 0);
  bvdb_internal::adoptLayout(database, paperSpace, L"Layout1", 1);
  const auto* modelSpaceRecord = bvdb_internal::objectAs<BvDbBlockTableRecord>(modelSpace);
  // getLayoutId asserts that the record is readable, and the record is not open. The link it reads
  // was set by adoptLayout.
  const BvDbInternalAccess modelSpaceRead(*modelSpaceRecord);
  state.currentLayout = modelSpaceRecord->getLayoutId();
}

template <typename Table>
Bvad::ErrorStatus openTable(Table*& table, BvDbObjectId id, BvDb::OpenMode mode) {
  return bvdbOpenObject(table, id, mode);
}

}  // namespace

// Objects are marked as released before they are deleted, so that their destructors do not report
// themselves to the database. Their ids and the reserved ones are forgotten as well, so ids still
// held elsewhere no longer lead to deleted objects. The seed returns to 1, and a following read
// starts numbering afresh.
void BvDbDatabase::Impl::clear() {
  for (auto& [handle, object] : objects) {
    BvDbObjectState::releaseByDatabase(*object);
    bvdb_internal::forgetObjectId(object->objectId());
  }
  for (const auto& [handle, id] : reservedIds)
    bvdb_internal::forgetObjectId(id);
  objects.clear();
  reservedIds.clear();
  handseed = 1;
  fingerprintGuid.clear();
  revisionGuid.clear();
  blockTable = layerTable = linetypeTable = textStyleTable = layoutDictionary = currentLayout =
      BvDbObjectId();
}

BvDbDatabase::BvDbDatabase(bool buildDefaultDrawing) : impl_(std::make_unique<Impl>()) {
  impl_->undoHistory = std::make_shared<BvDbUndoHistory>();
  // The leading :: is needed because the parameter of the same name hides the function.
  if (buildDefaultDrawing)
    ::buildDefaultDrawing(*this, *impl_);
}

// Objects left open are reported but do not stop the destruction. An object open twice for read
// and another open once for write give 3.
BvDbDatabase::~BvDbDatabase() {
  std::size_t stillOpen = 0;
  for (const auto& [handle, object] : impl_->objects)
    stillOpen += BvDbObjectState::openModes(*object).size();
  if (stillOpen != 0)
    bvReportProgrammingError("a database is destroyed while " + std::to_string(stillOpen) +
                             " opens of its objects are not closed");
  // Notes one close for each open counted above, since nobody can close these objects once they
  // are deleted.
  for (const auto& [handle, object] : impl_->objects)
    for (std::size_t i = 0; i < BvDbObjectState::openModes(*object).size(); ++i)
      bvdb_internal::noteClosed();
  // Keeps the host services from holding a pointer to a destroyed database.
  if (bvdbHostApplicationServices()->workingDatabase() == this)
    bvdbHostApplicationServices()->setWorkingDatabase(nullptr);
  // Destroying the map alone would delete the objects without the release mark that clear sets.
  impl_->clear();
}

BvDbObjectId BvDbDatabase::blockTableId() const { return impl_->blockTable; }
BvDbObjectId BvDbDatabase::layerTableId() const { return impl_->layerTable; }
BvDbObjectId BvDbDatabase::linetypeTableId() const { return impl_->linetypeTable; }
BvDbObjectId BvDbDatabase::textStyleTableId() const { return impl_->textStyleTable; }
BvDbObjectId BvDbDatabase::layoutDictionaryId() const { return impl_->layoutDictionary; }

// Like the other table getters, this opens the table, and the caller has to close it.
Bvad::ErrorStatus BvDbDatabase::getBlockTable(BvDbBlockTable*& table, BvDb::OpenMode mode) {
  return openTable(table, impl_->blockTable, mode);
}
Bvad::ErrorStatus BvDbDatabase::getLayerTable(BvDbLayerTable*& table, BvDb::OpenMode mode) {
  return openTable(table, impl_->layerTable, mode);
}
Bvad::ErrorStatus BvDbDatabase::getLinetypeTable(BvDbLinetypeTable*& table, BvDb::OpenMode mode) {
  return openTable(table, impl_->linetypeTable, mode);
}
Bvad::ErrorStatus BvDbDatabase::getTextStyleTable(BvDbTextStyleTable*& table, BvDb::OpenMode mode) {
  return openTable(table, impl_->textStyleTable, mode);
}
Bvad::ErrorStatus BvDbDatabase::getLayoutDictionary(BvDbDictionary*& dictionary,
                                                    BvDb::OpenMode mode) {
  return openTable(dictionary, impl_->layoutDictionary, mode);
}

BvDbObjectId BvDbDatabase::currentLayoutId() const { return impl_->currentLayout; }

BvDbObjectId BvDbDatabase::currentSpaceId() const {
  const auto* layout = bvdb_internal::objectAs<BvDbLayout>(impl_->currentLayout);
  // Without a current layout, as after clear, there is no current space and the answer is a null
  // id.
  if (layout == nullptr)
    return {};
  const BvDbInternalAccess access(*layout);
  return layout->getBlockTableRecordId();
}

BvDbObjectId BvDbDatabase::layerZeroId() const {
  // Looked up by name on each call instead of being stored, so the result is null when the table
  // has no live record of that name.
  return bvdb_internal::recordNamed(impl_->layerTable, L"0");
}
BvDbObjectId BvDbDatabase::byLayerLinetypeId() const {
  return bvdb_internal::recordNamed(impl_->linetypeTable, kBvDbByLayer);
}

// Looks among the resident objects first, then among the reserved ids, and only then makes a new
// id. eOk therefore does not promise an object: a reserved id has none until adopt is called with
// its handle.
Bvad::ErrorStatus BvDbDatabase::getBvDbObjectId(BvDbObjectId& id, bool createIfNotFound,
                                                const BvDbHandle& handle) {
  id = BvDbObjectId();
  if (handle.isNull())
    return Bvad::eInvalidInput;
  if (const auto found = impl_->objects.find(handle.value()); found != impl_->objects.end()) {
    // Erased objects are found too, as nothing here tests for erasure.
    id = found->second->objectId();
    return Bvad::eOk;
  }
  if (const auto reserved = impl_->reservedIds.find(handle.value());
      reserved != impl_->reservedIds.end()) {
    id = reserved->second;
    return Bvad::eOk;
  }
  if (!createIfNotFound)
    return Bvad::eKeyNotFound;
  id = bvdb_internal::newObjectId(this, nullptr);
  // Remembering the id makes a repeated call for the same handle return the same id.
  impl_->reservedIds.emplace(handle.value(), id);
  // Moves the seed past the reserved handle so that no new object is given it: with seed 15,
  // reserving 47 makes the next free handle 48.
  impl_->handseed = std::max(impl_->handseed, handle.value() + 1);
  return Bvad::eOk;
}

BvDbHandle BvDbDatabase::handseed() const { return BvDbHandle(impl_->handseed); }

double BvDbDatabase::ltscale() const { return impl_->ltscale; }

Bvad::ErrorStatus BvDbDatabase::setLtscale(double scale) {
  // Written as a negated comparison so that NaN, for which every comparison is false, is refused
  // along with zero and negative values. isfinite then refuses infinity, and the old scale stays.
  if (!(scale > 0.0) || !std::isfinite(scale))
    return Bvad::eInvalidInput;
  impl_->ltscale = scale;
  return Bvad::eOk;
}

bool BvDbDatabase::psltscale() const { return impl_->psltscale; }

void BvDbDatabase::setPsltscale(bool paperLengths) { impl_->psltscale = paperLengths; }
bool BvDbDatabase::lineWeightDisplay() const { return impl_->lineWeightDisplay; }

void BvDbDatabase::setLineWeightDisplay(bool display) { impl_->lineWeightDisplay = display; }
const BvString& BvDbDatabase::fingerprintGuid() const { return impl_->fingerprintGuid; }

const BvString& BvDbDatabase::revisionGuid() const { return impl_->revisionGuid; }

int BvDbDatabase::changeCount() const { return impl_->changeCount; }

int BvDbDatabase::drawingChangeCount() const { return impl_->drawingChangeCount; }

// Both counters are reset together because the drawing count is a part of the total and must not
// exceed it.
void BvDbDatabase::resetChangeCount() {
  impl_->changeCount = 0;
  impl_->drawingChangeCount = 0;
}

void BvDbDatabase::Impl::countChange(const BvDbObject& changed) {
  ++changeCount;
  // A change to a module's object raises only the total; one to a host object raises both
  // counters.
  if (!changed.isA()->isModuleClass())
    ++drawingChangeCount;
}

void BvDbDatabase::Impl::countModification(const BvDbObject& modified) {
  // If a module puts its own object into a dictionary, the dictionary is modified too. Counting
  // that as a drawing change would make the module's data look like a change to the drawing
  // itself.
  if (bvdb_internal::holdsOnlyChildren(modified))
    ++changeCount;
  else
    countChange(modified);
}

// Reactors are kept as plain pointers in the order they were added and are not owned, so each must
// be removed before it is destroyed. Null is ignored, and adding one twice keeps a single entry.
void BvDbDatabase::addReactor(BvDbDatabaseReactor* reactor) {
  if (reactor == nullptr)
    return;
  auto& reactors = impl_->reactors;
  if (std::find(reactors.begin(), reactors.end(), reactor) == reactors.end())
    reactors.push_back(reactor);
}

void BvDbDatabase::removeReactor(BvDbDatabaseReactor* reactor) {
  auto& reactors = impl_->reactors;
  // The remaining reactors keep their order; a reactor that is not registered changes nothing.
  reactors.erase(std::remove(reactors.begin(), reactors.end(), reactor), reactors.end());
}

// The pointer belongs to the database's own string, so callers must copy the text if they need it
// after the name changes or the database is gone.
const wchar_t* BvDbDatabase::originalFileName() const { return impl_->originalFileName.c_str(); }

BvDb::BvDbDwgVersion BvDbDatabase::originalFileVersion() const { return impl_->version; }

void BvDbDatabase::setOriginalFileVersion(BvDb::BvDbDwgVersion version) {
  impl_->version = version;
}

bool BvDbDatabase::isDxfDrawing() const { return impl_->fromDxf; }

Bvad::ErrorStatus BvDbDatabase::getFilename(const wchar_t*& fileName) const {
  // Lends the stored text under the same limits as originalFileName; the overload below gives the
  // caller a string of its own.
  fileName = impl_->fileName.c_str();
  return Bvad::eOk;
}

Bvad::ErrorStatus BvDbDatabase::getFilename(BvString& fileName) const {
  fileName = impl_->fileName;
  return Bvad::eOk;
}
