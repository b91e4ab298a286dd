// BvDbSymbolTable: a table of named records, names compared without regard to letter case.
#pragma once

#include <bvad/BvDbIdIterator.h>
#include <bvad/BvDbObject.h>
#include <bvad/BvString.h>

#include <memory>
#include <vector>

class BvDbSymbolTableIterator;

// A named record of a symbol table. A record's name is unique among the table's records that
// are not erased.
class BvDbSymbolTableRecord : public BvDbObject {
  BVRX_DECLARE_MEMBERS(BvDbSymbolTableRecord);

public:
  BvString getName() const;
  Bvad::ErrorStatus getName(BvString& name) const;
  // Fails with eDuplicateKey when another record of the table has that name, eInvalidInput
  // for an empty name, eNotApplicable for renaming model space, layer "0" or linetype "ByLayer".
  Bvad::ErrorStatus setName(const wchar_t* name);

  Bvad::ErrorStatus dwgOutFields(BvDbDwgFiler& filer) const override;
  Bvad::ErrorStatus dwgInFields(BvDbDwgFiler& filer) override;

private:
  friend class BvDbSymbolTableRecordAccess;
  BvString name_;
};

// The generic table; each kind of table accepts records of its own record class only.
class BvDbSymbolTable : public BvDbObject {
  BVRX_DECLARE_MEMBERS(BvDbSymbolTable);

public:
  // The record of that name that is not erased (with getErased, an erased one when no other).
  [[nodiscard]] Bvad::ErrorStatus getAt(const wchar_t* name, BvDbObjectId& recordId,
                                        bool getErased = false) const;
  // Opens the record of that name.
  template <typename Record>
  [[nodiscard]] Bvad::ErrorStatus getAt(const wchar_t* name, Record*& record, BvDb::OpenMode mode,
                                        bool openErased = false) const;
  bool has(const wchar_t* name) const;
  bool has(BvDbObjectId recordId) const;

  // Makes record resident in this table's database and a record of it; the table must be open
  // for write and the record non-resident, named, of this table's record class and of a name
  // not in use. The record stays open for write: the caller closes it. On failure the record
  // stays the caller's.
  [[nodiscard]] Bvad::ErrorStatus add(BvDbObjectId& recordId, BvDbSymbolTableRecord* record);
  [[nodiscard]] Bvad::ErrorStatus add(BvDbSymbolTableRecord* record);

  [[nodiscard]] Bvad::ErrorStatus newIterator(std::unique_ptr<BvDbSymbolTableIterator>& iterator,
                                              bool atBeginning = true,
                                              bool skipErased = true) const;

  // The class of the records this table holds.
  virtual const BvRxClass* recordClass() const;

  // The record ids in table order, erased ones included.
  const std::vector<BvDbObjectId>& recordIds() const;

  Bvad::ErrorStatus dwgOutFields(BvDbDwgFiler& filer) const override;
  Bvad::ErrorStatus dwgInFields(BvDbDwgFiler& filer) override;

private:
  friend class BvDbSymbolTableAccess;
  std::vector<BvDbObjectId> records_;
};

// Walks a table's records in table order.
class BvDbSymbolTableIterator : public BvDbIdIterator {
public:
  using BvDbIdIterator::BvDbIdIterator;

  BvDbObjectId getRecordId() const;
  [[nodiscard]] Bvad::ErrorStatus getRecordId(BvDbObjectId& recordId) const;
  [[nodiscard]] Bvad::ErrorStatus getRecord(BvDbSymbolTableRecord*& record, BvDb::OpenMode mode,
                                            bool openErased = false) const;
  template <typename Record>
  [[nodiscard]] Bvad::ErrorStatus getRecord(Record*& record, BvDb::OpenMode mode,
                                            bool openErased = false) const;
};

#include <bvad/BvDbOpen.h>

template <typename Record>
Bvad::ErrorStatus BvDbSymbolTable::getAt(const wchar_t* name, Record*& record, BvDb::OpenMode mode,
                                         bool openErased) const {
  record = nullptr;
  BvDbObjectId id;
  if (const Bvad::ErrorStatus status = getAt(name, id, openErased); status != Bvad::eOk)
    return status;
  return bvdbOpenObject(record, id, mode, openErased);
}

template <typename Record>
Bvad::ErrorStatus BvDbSymbolTableIterator::getRecord(Record*& record, BvDb::OpenMode mode,
                                                     bool openErased) const {
  record = nullptr;
  if (done())
    return Bvad::eInvalidIndex;
  return bvdbOpenObject(record, getRecordId(), mode, openErased);
}
