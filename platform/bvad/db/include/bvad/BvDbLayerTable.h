// The layer table and its records.
#pragma once

#include <bvad/BvDbSymbolTable.h>

#include <cstdint>

class BvDbLayerTableRecord : public BvDbSymbolTableRecord {
  BVRX_DECLARE_MEMBERS(BvDbLayerTableRecord);

public:
  // Entities on a locked layer cannot be opened for write.
  bool isLocked() const;
  void setIsLocked(bool locked);

  bool isOff() const;
  void setIsOff(bool off);

  std::uint16_t colorIndex() const;
  void setColorIndex(std::uint16_t colorIndex);

  BvDbObjectId linetypeObjectId() const;
  void setLinetypeObjectId(BvDbObjectId linetypeId);

  Bvad::ErrorStatus dwgOutFields(BvDbDwgFiler& filer) const override;
  Bvad::ErrorStatus dwgInFields(BvDbDwgFiler& filer) override;

private:
  bool locked_ = false;
  bool off_ = false;
  std::uint16_t colorIndex_ = 7;
  BvDbObjectId linetypeId_;
};

class BvDbLayerTable : public BvDbSymbolTable {
  BVRX_DECLARE_MEMBERS(BvDbLayerTable);

public:
  const BvRxClass* recordClass() const override { return BvDbLayerTableRecord::desc(); }
};

using BvDbLayerTableIterator = BvDbSymbolTableIterator;

using BvDbLayerTablePointer = BvDbObjectPointer<BvDbLayerTable>;
using BvDbLayerTableRecordPointer = BvDbObjectPointer<BvDbLayerTableRecord>;
