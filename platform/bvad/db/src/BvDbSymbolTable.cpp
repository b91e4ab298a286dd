// Symbol tables, their named records and their iterators.
#include <bvad/BvDbSymbolTable.h>

#include <bvad/BvDbDatabaseReactor.h>
#include <bvad/BvProgrammingError.h>

#include <db/BvDbAdopt.h>
#include <db/BvDbEssentialObjects.h>
#include <db/BvDbInternalAccess.h>
#include <db/BvDbNames.h>
#include <db/BvDbObjectLookup.h>
#include <db/BvDbObjectState.h>
#include <db/BvDbSymbolTableAccess.h>
#include <db/BvDbWriteLock.h>

#include "TellReactors.h"

// Keeps a table's records as a list of ids and finds them by name with a linear scan, so a rename
// has no index to update. The search for a live record is shared by getAt, add and setName, which
// is how these calls keep a name unique among records that are not erased. Erased records stay in
// the list and may share a name with a live one. Adding a record hands it to the database, lists
// its id and leaves it open for write.
BVRX_DEFINE_MEMBERS(BvDbSymbolTableRecord, BvDbObject)
BVRX_DEFINE_MEMBERS(BvDbSymbolTable, BvDbObject)

namespace {

// The record of table named name that is not erased, other than except.
BvDbObjectId liveRecordNamed(const std::vector<BvDbObjectId>& records, const BvString& name,
                             BvDbObjectId except = {}) {
  for (const BvDbObjectId id : records) {
    const auto* record = bvdb_internal::objectAs<BvDbSymbolTableRecord>(id);
    if (record == nullptr || record->isErased() || id == except)
      continue;
    // Held while getName runs, because getName asserts that the record is readable and this search
    // opens nothing.
    const BvDbInternalAccess access(*record);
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
  // A record with an essential name still accepts a spelling that bvdbNamesEqual takes for the
  // same name.
  if (bvdb_internal::hasEssentialName(*this) && !bvdbNamesEqual(name_, name))
    return Bvad::eNotApplicable;
  // The record itself is left out of the search, so setting its present name again is no
  // duplicate. A record with no owning table skips this check, and add makes it when the record
  // joins one.
  if (auto* table = bvdb_internal::objectAs<BvDbSymbolTable>(ownerId()))
    if (!liveRecordNamed(BvDbSymbolTableAccess::records(*table), name, objectId()).isNull())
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
  // An empty name fails the read, in line with setName and add, which refuse one too.
  if (filer.readString("name", name_) && name_.empty())
    filer.setError("member 'name' is empty");
  return filer.status();
}

// Looks for a live record first and turns to erased ones only when getErased is set. That second
// scan does not stop at a match, so the last one listed wins: with erased records of the same name
// at positions 2 and 5, the id at position 5 is returned.
Bvad::ErrorStatus BvDbSymbolTable::getAt(const wchar_t* name, BvDbObjectId& recordId,
                                         bool getErased) const {
  assertReadEnabled();
  recordId = BvDbObjectId();
  if (name == nullptr)
    return Bvad::eInvalidInput;
  recordId = liveRecordNamed(records_, name);
  if (recordId.isNull() && getErased)
    for (const BvDbObjectId id : records_) {
      const auto* record = bvdb_internal::objectAs<BvDbSymbolTableRecord>(id);
      const BvDbInternalAccess access(*record);
      if (bvdbNamesEqual(record->getName(), name))
        recordId = id;
    }
  return recordId.isNull() ? Bvad::eKeyNotFound : Bvad::eOk;
}

// Looks the name up without recording an open of the table, and turns a failed lookup into a null
// id.
BvDbObjectId bvdb_internal::recordNamed(BvDbObjectId tableId, const wchar_t* name) {
  const auto* table = objectAs<BvDbSymbolTable>(tableId);
  if (table == nullptr || name == nullptr)
    return {};
  const BvDbInternalAccess access(*table);
  BvDbObjectId id;
  return table->getAt(name, id) == Bvad::eOk ? id : BvDbObjectId();
}

bool BvDbSymbolTable::has(const wchar_t* name) const {
  BvDbObjectId id;
  return getAt(name, id) == Bvad::eOk;
}

// An erased id, or one without an object, counts as absent even while it is still listed.
bool BvDbSymbolTable::has(BvDbObjectId recordId) const {
  assertReadEnabled();
  return !recordId.isErased() &&
         std::find(records_.begin(), records_.end(), recordId) != records_.end();
}

// Takes ownership of record only on success: the refusals all return before adopt receives the
// pointer, so the caller still owns the record then. After success the database owns it, and the
// caller has an open for write to close.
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
  if (!bvdb_internal::mayWrite(database(), "append to", *this))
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
  recordId = bvdb_internal::adopt(*database(), std::unique_ptr<BvDbObject>(record), objectId());
  records_.push_back(recordId);
  BvDbObjectState::recordOpen(*record, BvDb::kForWrite);
  // Told last, so that a reactor finds the record already listed in the table and open for write.
  bvdb_internal::tellReactors(database(), [record, this](BvDbDatabaseReactor& reactor) {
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
  // Erased records are not filed, so a table read back from this output lacks them.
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
