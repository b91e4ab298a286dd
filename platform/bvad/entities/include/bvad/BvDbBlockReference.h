// BvDbBlockReference: an insertion of a block at a position, turned and scaled.
#pragma once

#include <bvad/BvDbEntity.h>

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

  Bvad::ErrorStatus transformBy(const BvGeMatrix3d& transform) override;
  Bvad::ErrorStatus getGripPoints(BvArray<BvGePoint3d>& grips) const override;
  void worldDraw(BvGiWorldDraw& draw) const override;
  Bvad::ErrorStatus dwgOutFields(BvDbDwgFiler& filer) const override;
  Bvad::ErrorStatus dwgInFields(BvDbDwgFiler& filer) override;

protected:
  void setGripPoints(const BvArray<BvGePoint3d>& grips) override;

private:
  BvGePoint3d position_;
  BvDbObjectId blockTableRecordId_;
  double rotation_ = 0.0;
  BvGeVector3d scaleFactors_{1.0, 1.0, 1.0};
};
