// BvDbSolid: a filled triangle or quadrilateral.
#pragma once

#include <bvad/BvArray.h>
#include <bvad/BvDbEntity.h>

class BvDbSolid : public BvDbEntity {
  BVRX_DECLARE_MEMBERS(BvDbSolid);

public:
  // 3 or 4 points around the outline.
  const BvArray<BvGePoint3d>& corners() const;
  // eInvalidInput, and no change, for another number of corners or one that is not finite.
  Bvad::ErrorStatus setCorners(const BvArray<BvGePoint3d>& corners);

  Bvad::ErrorStatus transformBy(const BvGeMatrix3d& transform) override;
  Bvad::ErrorStatus getGripPoints(BvArray<BvGePoint3d>& grips) const override;
  void worldDraw(BvGiWorldDraw& draw) const override;
  Bvad::ErrorStatus dwgOutFields(BvDbDwgFiler& filer) const override;
  Bvad::ErrorStatus dwgInFields(BvDbDwgFiler& filer) override;

protected:
  void setGripPoints(const BvArray<BvGePoint3d>& grips) override;

private:
  BvArray<BvGePoint3d> corners_;
};
