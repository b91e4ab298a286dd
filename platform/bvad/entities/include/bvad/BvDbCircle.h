// BvDbCircle: a circle in a plane parallel to the xy plane.
#pragma once

#include <bvad/BvDbEntity.h>

class BvDbCircle : public BvDbEntity {
  BVRX_DECLARE_MEMBERS(BvDbCircle);

public:
  BvDbCircle() = default;
  BvDbCircle(const BvGePoint3d& center, double radius) : center_(center), radius_(radius) {}

  BvGePoint3d center() const;
  void setCenter(const BvGePoint3d& center);
  double radius() const;
  // eInvalidInput for a radius that is not positive or not finite.
  Bvad::ErrorStatus setRadius(double radius);

  Bvad::ErrorStatus transformBy(const BvGeMatrix3d& transform) override;
  Bvad::ErrorStatus getGripPoints(BvArray<BvGePoint3d>& grips) const override;
  void worldDraw(BvGiWorldDraw& draw) const override;
  Bvad::ErrorStatus dwgOutFields(BvDbDwgFiler& filer) const override;
  Bvad::ErrorStatus dwgInFields(BvDbDwgFiler& filer) override;

protected:
  void setGripPoints(const BvArray<BvGePoint3d>& grips) override;

private:
  BvGePoint3d center_;
  double radius_ = 1.0;
};
