// Dictionaries of named objects.
#include <bvad/BvDbDictionary.h>

#include <bvad/BvDbDatabaseReactor.h>
#include <bvad/BvProgrammingError.h>

#include <db/BvDbAdopt.h>
#include <db/BvDbNames.h>
#include <db/BvDbObjectState.h>
#include <db/BvDbWriteLock.h>

#include "TellReactors.h"

BVRX_DEFINE_MEMBERS(BvDbDictionary, BvDbObject)

Bvad::ErrorStatus BvDbDictionary::getAt(const wchar_t* name, BvDbObjectId& objectId) const {
  assertReadEnabled();
  objectId = BvDbObjectId();
  if (name == nullptr)
    return Bvad::eInvalidInput;
  for (const auto& [entryName, id] : entries_)
    if (!id.isErased() && bvdbNamesEqual(entryName, name)) {
      objectId = id;
      return Bvad::eOk;
    }
  return Bvad::eKeyNotFound;
}

bool BvDbDictionary::has(const wchar_t* name) const {
  BvDbObjectId id;
  return getAt(name, id) == Bvad::eOk;
}

Bvad::ErrorStatus BvDbDictionary::setAt(const wchar_t* name, BvDbObject* object,
                                        BvDbObjectId& objectId) {
  objectId = BvDbObjectId();
  if (object == nullptr)
    return Bvad::eNullObjectPointer;
  if (name == nullptr || *name == L'\0')
    return Bvad::eInvalidInput;
  if (database() == nullptr)
    return Bvad::eNoDatabase;
  if (!isWriteEnabled()) {
    bvReportProgrammingError("set in a dictionary not open for write: " + bvdbDescribe(*this));
    return Bvad::eNotOpenForWrite;
  }
  if (!bvdb_internal::mayWrite(database(), "append to", *this))
    return Bvad::eLockViolation;
  if (object->isDatabaseResident())
    return Bvad::eAlreadyInDb;
  if (has(name))
    return Bvad::eDuplicateKey;
  assertWriteEnabled();
  objectId =
      bvdb_internal::adopt(*database(), std::unique_ptr<BvDbObject>(object), this->objectId());
  entries_.emplace_back(name, objectId);
  BvDbObjectState::recordOpen(*object, BvDb::kForWrite);
  bvdb_internal::tellReactors(database(), [object, this](BvDbDatabaseReactor& reactor) {
    reactor.objectAppended(database(), object);
  });
  return Bvad::eOk;
}

const std::vector<std::pair<BvString, BvDbObjectId>>& BvDbDictionary::entries() const {
  assertReadEnabled();
  return entries_;
}

Bvad::ErrorStatus BvDbDictionary::dwgOutFields(BvDbDwgFiler& filer) const {
  BvDbObject::dwgOutFields(filer);
  BvArray<BvString> names;
  std::vector<BvDbObjectId> ids;
  for (const auto& [name, id] : entries_)
    if (!id.isErased()) {
      names.append(name);
      ids.push_back(id);
    }
  filer.writeStrings("names", names);
  filer.writeObjectIds("objects", ids);
  return filer.status();
}

Bvad::ErrorStatus BvDbDictionary::dwgInFields(BvDbDwgFiler& filer) {
  BvDbObject::dwgInFields(filer);
  BvArray<BvString> names;
  std::vector<BvDbObjectId> ids;
  if (!filer.readStrings("names", names) || !filer.readObjectIds("objects", ids))
    return filer.status();
  if (names.length() != static_cast<int>(ids.size())) {
    filer.setError("members 'names' and 'objects' differ in length");
    return filer.status();
  }
  entries_.clear();
  for (int i = 0; i < names.length(); ++i)
    entries_.emplace_back(names[i], ids[static_cast<std::size_t>(i)]);
  return filer.status();
}
