// The block table and its records: model space, one paper space per layout, and named blocks.
#pragma once

#include <bvad/BvDbEntity.h>
#include <bvad/BvDbSymbolTable.h>

#include <memory>
#include <vector>

class BvDbBlockTableRecordIterator;

inline constexpr const wchar_t* kBvDbModelSpace = L"*Model_Space";
inline constexpr const wchar_t* kBvDbPaperSpace = L"*Paper_Space";

class BvDbBlockTableRecord : public BvDbSymbolTableRecord {
  BVRX_DECLARE_MEMBERS(BvDbBlockTableRecord);

public:
  // Makes entity resident in this record's database, owned by this record, with a new id and
  // handle, and leaves it open for write (the caller closes it). The record must be open for
  // write and resident, the entity non-resident. On failure the entity stays the caller's.
  [[nodiscard]] Bvad::ErrorStatus appendBvDbEntity(BvDbObjectId& entityId, BvDbEntity* entity);
  [[nodiscard]] Bvad::ErrorStatus appendBvDbEntity(BvDbEntity* entity);

  [[nodiscard]] Bvad::ErrorStatus
  newIterator(std::unique_ptr<BvDbBlockTableRecordIterator>& iterator, bool atBeginning = true,
              bool skipErased = true) const;

  // The layout whose paper (or model) space this record is; null for a named block.
  BvDbObjectId getLayoutId() const;
  bool isLayout() const { return !getLayoutId().isNull(); }

  // The entity ids in order, erased ones included.
  const std::vector<BvDbObjectId>& entityIds() const;

  Bvad::ErrorStatus dwgOutFields(BvDbDwgFiler& filer) const override;
  Bvad::ErrorStatus dwgInFields(BvDbDwgFiler& filer) override;

private:
  friend class BvDbBlockTableRecordAccess;
  std::vector<BvDbObjectId> entities_;
  BvDbObjectId layoutId_;
};

class BvDbBlockTable : public BvDbSymbolTable {
  BVRX_DECLARE_MEMBERS(BvDbBlockTable);

public:
  const BvRxClass* recordClass() const override { return BvDbBlockTableRecord::desc(); }
};

using BvDbBlockTableIterator = BvDbSymbolTableIterator;

// Walks a block's entities in order.
class BvDbBlockTableRecordIterator : public BvDbIdIterator {
public:
  using BvDbIdIterator::BvDbIdIterator;

  BvDbObjectId getEntityId() const;
  [[nodiscard]] Bvad::ErrorStatus getEntityId(BvDbObjectId& entityId) const;
  [[nodiscard]] Bvad::ErrorStatus getEntity(BvDbEntity*& entity, BvDb::OpenMode mode,
                                            bool openErased = false) const;
};

using BvDbBlockTablePointer = BvDbObjectPointer<BvDbBlockTable>;
using BvDbBlockTableRecordPointer = BvDbObjectPointer<BvDbBlockTableRecord>;
