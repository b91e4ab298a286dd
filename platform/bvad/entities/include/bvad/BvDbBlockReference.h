// BvDbBlockReference: an insertion of a block at a position, turned and scaled, once or as an
// array of rows and columns, with the attributes it owns.
#pragma once

#include <bvad/BvDbEntity.h>

#include <vector>

class BvDbBlockReference : public BvDbEntity {
  BVRX_DECLARE_MEMBERS(BvDbBlockReference);

public:
  BvDbBlockReference() = default;
  BvDbBlockReference(const BvGePoint3d& position, BvDbObjectId blockTableRecordId)
      : position_(position), blockTableRecordId_(blockTableRecordId) {}

  BvDbObjectId blockTableRecord() const;
  void setBlockTableRecord(BvDbObjectId blockTableRecordId);
  // Looks the block up by name in the entity's database (the working one while non-resident).
  Bvad::ErrorStatus setBlockName(const wchar_t* name);

  BvGePoint3d position() const;
  void setPosition(const BvGePoint3d& position);
  // Radians, counter-clockwise from the x axis.
  double rotation() const;
  void setRotation(double rotation);
  // Scale factors along the block's own x, y and z axes; a mirrored insertion has a negative y.
  BvGeVector3d scaleFactors() const;
  void setScaleFactors(const BvGeVector3d& factors);

  // The block is drawn columns x rows times, spaced along the reference's own turned axes.
  // eInvalidInput for a count outside 1 to kLargestArrayCount or a spacing that is not finite.
  static constexpr int kLargestArrayCount = 32767;
  int columnCount() const;
  int rowCount() const;
  double columnSpacing() const;
  double rowSpacing() const;
  Bvad::ErrorStatus setArray(int columns, int rows, double columnSpacing, double rowSpacing);

  // The attributes the reference owns (a copy of a reference owns none of the original's),
  // drawn once where they are and moved with the reference.
  std::vector<BvDbObjectId> attributeIds() const;

  Bvad::ErrorStatus transformBy(const BvGeMatrix3d& transform) override;
  Bvad::ErrorStatus getGripPoints(BvArray<BvGePoint3d>& grips) const override;
  void worldDraw(BvGiWorldDraw& draw) const override;
  Bvad::ErrorStatus dwgOutFields(BvDbDwgFiler& filer) const override;
  Bvad::ErrorStatus dwgInFields(BvDbDwgFiler& filer) override;

protected:
  void setGripPoints(const BvArray<BvGePoint3d>& grips) override;

private:
  friend class BvDbBlockReferenceAccess;

  BvGePoint3d position_;
  BvDbObjectId blockTableRecordId_;
  double rotation_ = 0.0;
  BvGeVector3d scaleFactors_{1.0, 1.0, 1.0};
  int columns_ = 1;
  int rows_ = 1;
  double columnSpacing_ = 0.0;
  double rowSpacing_ = 0.0;
  std::vector<BvDbObjectId> attributeIds_;
};
