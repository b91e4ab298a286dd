// The layer table and its records.
#pragma once

#include <bvad/BvDbSymbolTable.h>

#include <bvad/BvDb.h>

#include <cstdint>
#include <optional>

class BvDbLayerTableRecord : public BvDbSymbolTableRecord {
  BVRX_DECLARE_MEMBERS(BvDbLayerTableRecord);

public:
  // Entities on a locked layer cannot be opened for write.
  bool isLocked() const;
  void setIsLocked(bool locked);

  bool isOff() const;
  void setIsOff(bool off);

  // A frozen layer's entities are not drawn, as those of a layer that is off.
  bool isFrozen() const;
  void setIsFrozen(bool frozen);

  std::uint16_t colorIndex() const;
  void setColorIndex(std::uint16_t colorIndex);
  // A colour of its own, 0xRRGGBB, drawn instead of the colour index; none by default.
  // eInvalidInput above BvDb::kLargestTrueColor.
  std::optional<std::uint32_t> trueColor() const;
  Bvad::ErrorStatus setTrueColor(std::optional<std::uint32_t> rgb);

  // eInvalidInput for kLnWtByLayer, kLnWtByBlock or a weight out of range.
  BvDb::LineWeight lineWeight() const;
  Bvad::ErrorStatus setLineWeight(BvDb::LineWeight weight);

  BvDbObjectId linetypeObjectId() const;
  void setLinetypeObjectId(BvDbObjectId linetypeId);

  Bvad::ErrorStatus dwgOutFields(BvDbDwgFiler& filer) const override;
  Bvad::ErrorStatus dwgInFields(BvDbDwgFiler& filer) override;

private:
  bool locked_ = false;
  bool off_ = false;
  std::uint16_t colorIndex_ = 7;
  BvDbObjectId linetypeId_;
  bool frozen_ = false;
  std::optional<std::uint32_t> trueColor_;
  BvDb::LineWeight lineWeight_ = BvDb::kLnWtByLwDefault;
};

class BvDbLayerTable : public BvDbSymbolTable {
  BVRX_DECLARE_MEMBERS(BvDbLayerTable);

public:
  const BvRxClass* recordClass() const override { return BvDbLayerTableRecord::desc(); }
};

using BvDbLayerTableIterator = BvDbSymbolTableIterator;

using BvDbLayerTablePointer = BvDbObjectPointer<BvDbLayerTable>;
using BvDbLayerTableRecordPointer = BvDbObjectPointer<BvDbLayerTableRecord>;
