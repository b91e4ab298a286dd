// BvDbPoint: a point, drawn as a dot.
#pragma once

#include <bvad/BvDbEntity.h>

// Holds a single position, with overrides of the entity interface declared for transforming,
// grips, drawing and filing.
class BvDbPoint : public BvDbEntity {
  BVRX_DECLARE_MEMBERS(BvDbPoint);

public:
  BvDbPoint() = default;
  // Explicit, so that a BvGePoint3d does not silently become an entity where a BvDbPoint is
  // expected.
  explicit BvDbPoint(const BvGePoint3d& position) : position_(position) {}

  BvGePoint3d position() const;
  void setPosition(const BvGePoint3d& position);

  Bvad::ErrorStatus transformBy(const BvGeMatrix3d& transform) override;
  Bvad::ErrorStatus getGripPoints(BvArray<BvGePoint3d>& grips) const override;
  void worldDraw(BvGiWorldDraw& draw) const override;
  Bvad::ErrorStatus dwgOutFields(BvDbDwgFiler& filer) const override;
  Bvad::ErrorStatus dwgInFields(BvDbDwgFiler& filer) override;

protected:
  void setGripPoints(const BvArray<BvGePoint3d>& grips) override;

private:
  BvGePoint3d position_;
};
