// BvDbWipeout: a polygon filled in the paper's colour, hiding what was drawn before it.
#pragma once

#include <bvad/BvArray.h>
#include <bvad/BvDbEntity.h>

class BvDbWipeout : public BvDbEntity {
  BVRX_DECLARE_MEMBERS(BvDbWipeout);

public:
  // 3 or more points around the outline, closed from the last back to the first.
  const BvArray<BvGePoint3d>& frame() const;
  // eInvalidInput, and no change, for fewer than 3 points or one that is not finite.
  Bvad::ErrorStatus setFrame(const BvArray<BvGePoint3d>& frame);

  Bvad::ErrorStatus transformBy(const BvGeMatrix3d& transform) override;
  void worldDraw(BvGiWorldDraw& draw) const override;
  Bvad::ErrorStatus dwgOutFields(BvDbDwgFiler& filer) const override;
  Bvad::ErrorStatus dwgInFields(BvDbDwgFiler& filer) override;

private:
  BvArray<BvGePoint3d> frame_;
};
