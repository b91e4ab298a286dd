// Symbol tables, their named records and their iterators.
#include <bvad/BvDbSymbolTable.h>

#include <bvad/BvDbDatabaseReactor.h>
#include <bvad/BvProgrammingError.h>

#include <db/BvDbNames.h>

#include "TellReactors.h"

BVRX_DEFINE_MEMBERS(BvDbSymbolTableRecord, BvDbObject)
BVRX_DEFINE_MEMBERS(BvDbSymbolTable, BvDbObject)

namespace {

// The record of table named name that is not erased, other than except.
BvDbObjectId liveRecordNamed(const std::vector<BvDbObjectId>& records, const BvString& name,
                             BvDbObjectId except = {}) {
  for (const BvDbObjectId id : records) {
    const auto* record = BvDbObjectAccess::objectAs<BvDbSymbolTableRecord>(id);
    if (record == nullptr || record->isErased() || id == except)
      continue;
    const BvDbObjectAccess::InternalAccess access(*record);
    if (bvdbNamesEqual(record->getName(), name))
      return id;
  }
  return {};
}

}  // namespace

BvString BvDbSymbolTableRecord::getName() const {
  assertReadEnabled();
  return name_;
}

Bvad::ErrorStatus BvDbSymbolTableRecord::getName(BvString& name) const {
  name = getName();
  return Bvad::eOk;
}

Bvad::ErrorStatus BvDbSymbolTableRecord::setName(const wchar_t* name) {
  if (name == nullptr || *name == L'\0')
    return Bvad::eInvalidInput;
  if (BvDbObjectAccess::hasEssentialName(*this) && !bvdbNamesEqual(name_, name))
    return Bvad::eNotApplicable;
  if (auto* table = BvDbObjectAccess::objectAs<BvDbSymbolTable>(ownerId()))
    if (!liveRecordNamed(BvDbObjectAccess::records(*table), name, objectId()).isNull())
      return Bvad::eDuplicateKey;
  assertWriteEnabled();
  name_ = name;
  return Bvad::eOk;
}

Bvad::ErrorStatus BvDbSymbolTableRecord::dwgOutFields(BvDbDwgFiler& filer) const {
  BvDbObject::dwgOutFields(filer);
  filer.writeString("name", name_);
  return filer.status();
}

Bvad::ErrorStatus BvDbSymbolTableRecord::dwgInFields(BvDbDwgFiler& filer) {
  BvDbObject::dwgInFields(filer);
  if (filer.readString("name", name_) && name_.empty())
    filer.setError("member 'name' is empty");
  return filer.status();
}

Bvad::ErrorStatus BvDbSymbolTable::getAt(const wchar_t* name, BvDbObjectId& recordId,
                                         bool getErased) const {
  assertReadEnabled();
  recordId = BvDbObjectId();
  if (name == nullptr)
    return Bvad::eInvalidInput;
  recordId = liveRecordNamed(records_, name);
  if (recordId.isNull() && getErased)
    for (const BvDbObjectId id : records_) {
      const auto* record = BvDbObjectAccess::objectAs<BvDbSymbolTableRecord>(id);
      const BvDbObjectAccess::InternalAccess access(*record);
      if (bvdbNamesEqual(record->getName(), name))
        recordId = id;
    }
  return recordId.isNull() ? Bvad::eKeyNotFound : Bvad::eOk;
}

bool BvDbSymbolTable::has(const wchar_t* name) const {
  BvDbObjectId id;
  return getAt(name, id) == Bvad::eOk;
}

bool BvDbSymbolTable::has(BvDbObjectId recordId) const {
  assertReadEnabled();
  return !recordId.isErased() &&
         std::find(records_.begin(), records_.end(), recordId) != records_.end();
}

Bvad::ErrorStatus BvDbSymbolTable::add(BvDbObjectId& recordId, BvDbSymbolTableRecord* record) {
  recordId = BvDbObjectId();
  if (record == nullptr)
    return Bvad::eNullObjectPointer;
  if (database() == nullptr)
    return Bvad::eNoDatabase;
  if (!isWriteEnabled()) {
    bvReportProgrammingError("add to a table not open for write: " + bvdbDescribe(*this));
    return Bvad::eNotOpenForWrite;
  }
  if (!BvDbObjectAccess::mayWrite(database(), "append to", *this))
    return Bvad::eLockViolation;
  if (record->isDatabaseResident())
    return Bvad::eAlreadyInDb;
  if (!record->isKindOf(recordClass()))
    return Bvad::eNotThatKindOfClass;
  const BvString name = record->getName();
  if (name.empty())
    return Bvad::eInvalidInput;
  if (!liveRecordNamed(records_, name).isNull())
    return Bvad::eDuplicateKey;
  assertWriteEnabled();
  recordId = BvDbObjectAccess::adopt(*database(), std::unique_ptr<BvDbObject>(record), objectId());
  records_.push_back(recordId);
  BvDbObjectAccess::open(*record, BvDb::kForWrite);
  BvDbObjectAccess::tellReactors(database(), [record, this](BvDbDatabaseReactor& reactor) {
    reactor.objectAppended(database(), record);
  });
  return Bvad::eOk;
}

Bvad::ErrorStatus BvDbSymbolTable::add(BvDbSymbolTableRecord* record) {
  BvDbObjectId ignored;
  return add(ignored, record);
}

Bvad::ErrorStatus BvDbSymbolTable::newIterator(std::unique_ptr<BvDbSymbolTableIterator>& iterator,
                                               bool atBeginning, bool skipErased) const {
  assertReadEnabled();
  iterator = std::make_unique<BvDbSymbolTableIterator>(records_, atBeginning, skipErased);
  return Bvad::eOk;
}

const BvRxClass* BvDbSymbolTable::recordClass() const { return BvDbSymbolTableRecord::desc(); }

const std::vector<BvDbObjectId>& BvDbSymbolTable::recordIds() const {
  assertReadEnabled();
  return records_;
}

Bvad::ErrorStatus BvDbSymbolTable::dwgOutFields(BvDbDwgFiler& filer) const {
  BvDbObject::dwgOutFields(filer);
  std::vector<BvDbObjectId> live;
  for (const BvDbObjectId id : records_)
    if (!id.isErased())
      live.push_back(id);
  filer.writeObjectIds("records", live);
  return filer.status();
}

Bvad::ErrorStatus BvDbSymbolTable::dwgInFields(BvDbDwgFiler& filer) {
  BvDbObject::dwgInFields(filer);
  static_cast<void>(filer.readObjectIds("records", records_, recordClass()));
  return filer.status();
}

BvDbObjectId BvDbSymbolTableIterator::getRecordId() const { return currentId(); }

Bvad::ErrorStatus BvDbSymbolTableIterator::getRecordId(BvDbObjectId& recordId) const {
  recordId = getRecordId();
  return recordId.isNull() ? Bvad::eInvalidIndex : Bvad::eOk;
}

Bvad::ErrorStatus BvDbSymbolTableIterator::getRecord(BvDbSymbolTableRecord*& record,
                                                     BvDb::OpenMode mode, bool openErased) const {
  return getRecord<BvDbSymbolTableRecord>(record, mode, openErased);
}
