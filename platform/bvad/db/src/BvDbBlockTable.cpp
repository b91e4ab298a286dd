// The block table, its records and their entity iterators.
#include <bvad/BvDbBlockTable.h>

#include <bvad/BvDbDatabaseReactor.h>
#include <bvad/BvDbLayout.h>
#include <bvad/BvDbOpen.h>
#include <bvad/BvProgrammingError.h>

#include <db/BvDbAdopt.h>
#include <db/BvDbEntityDefaults.h>
#include <db/BvDbInternalAccess.h>
#include <db/BvDbNames.h>
#include <db/BvDbObjectState.h>
#include <db/BvDbWriteLock.h>

#include "TellReactors.h"

// Block records hold an ordered list of entity ids, and appending makes an entity resident, lists
// its id and leaves it open for write. Iterators walk that list and open entities on request.
// Filing writes the live ids and the layout link, and reading restores both.
BVRX_DEFINE_MEMBERS(BvDbBlockTableRecord, BvDbSymbolTableRecord)
BVRX_DEFINE_MEMBERS(BvDbBlockTable, BvDbSymbolTable)

Bvad::ErrorStatus BvDbBlockTableRecord::appendBvDbEntity(BvDbObjectId& entityId,
                                                         BvDbEntity* entity) {
  entityId = BvDbObjectId();
  if (entity == nullptr)
    return Bvad::eNullObjectPointer;
  if (database() == nullptr)
    return Bvad::eNoDatabase;
  // Every refusal from here to the residence check returns before adopt, so the caller still owns
  // the entity after an error.
  if (!isWriteEnabled()) {
    bvReportProgrammingError("append to a block not open for write: " + bvdbDescribe(*this));
    return Bvad::eNotOpenForWrite;
  }
  if (!bvdb_internal::mayWrite(database(), "append to", *this))
    return Bvad::eLockViolation;
  // A resident entity already belongs to a database; wrapping it in a second unique_ptr would
  // delete it twice.
  if (entity->isDatabaseResident())
    return Bvad::eAlreadyInDb;
  assertWriteEnabled();
  bvdb_internal::setEntityDefaults(*entity, *database());
  entityId = bvdb_internal::adopt(*database(), std::unique_ptr<BvDbObject>(entity), objectId());
  entities_.push_back(entityId);
  {
    // The scope ends the internal access before the ordinary open is recorded, so the entity is
    // reached without an open only during appendedToDatabase.
    const BvDbInternalAccess appending(*entity);
    entity->appendedToDatabase();
  }
  // The entity comes back open for write, and the caller has to close it.
  BvDbObjectState::recordOpen(*entity, BvDb::kForWrite);
  // Reactors are told last, when the entity is resident, listed in the block and open.
  bvdb_internal::tellReactors(database(), [entity, this](BvDbDatabaseReactor& reactor) {
    reactor.objectAppended(database(), entity);
  });
  return Bvad::eOk;
}

Bvad::ErrorStatus BvDbBlockTableRecord::appendBvDbEntity(BvDbEntity* entity) {
  BvDbObjectId ignored;
  return appendBvDbEntity(ignored, entity);
}

Bvad::ErrorStatus
BvDbBlockTableRecord::newIterator(std::unique_ptr<BvDbBlockTableRecordIterator>& iterator,
                                  bool atBeginning, bool skipErased) const {
  assertReadEnabled();
  iterator = std::make_unique<BvDbBlockTableRecordIterator>(entities_, atBeginning, skipErased);
  return Bvad::eOk;
}

BvDbObjectId BvDbBlockTableRecord::getLayoutId() const {
  assertReadEnabled();
  return layoutId_;
}

const std::vector<BvDbObjectId>& BvDbBlockTableRecord::entityIds() const {
  assertReadEnabled();
  return entities_;
}

Bvad::ErrorStatus BvDbBlockTableRecord::dwgOutFields(BvDbDwgFiler& filer) const {
  BvDbSymbolTableRecord::dwgOutFields(filer);
  std::vector<BvDbObjectId> live;
  // Erased entities stay in entities_ but are not filed: of A, erased B and C, only A and C are
  // written, in that order.
  for (const BvDbObjectId id : entities_)
    if (!id.isErased())
      live.push_back(id);
  filer.writeObjectIds("entities", live);
  filer.writeObjectId("layout", layoutId_);
  return filer.status();
}

Bvad::ErrorStatus BvDbBlockTableRecord::dwgInFields(BvDbDwgFiler& filer) {
  BvDbSymbolTableRecord::dwgInFields(filer);
  // The results of the single reads are dropped because the filer's status, returned at the end,
  // stands for the whole record.
  static_cast<void>(filer.readObjectIds("entities", entities_, BvDbEntity::desc()));
  static_cast<void>(filer.readObjectId("layout", layoutId_, BvDbLayout::desc()));
  return filer.status();
}

BvDbObjectId BvDbBlockTableRecordIterator::getEntityId() const { return currentId(); }

Bvad::ErrorStatus BvDbBlockTableRecordIterator::getEntityId(BvDbObjectId& entityId) const {
  entityId = currentId();
  // A null id is the sign that the iterator has no current entity.
  return entityId.isNull() ? Bvad::eInvalidIndex : Bvad::eOk;
}

Bvad::ErrorStatus BvDbBlockTableRecordIterator::getEntity(BvDbEntity*& entity, BvDb::OpenMode mode,
                                                          bool openErased) const {
  entity = nullptr;
  // Past the end there is no id to open, so entity stays null.
  if (done())
    return Bvad::eInvalidIndex;
  return bvdbOpenObject(entity, currentId(), mode, openErased);
}
