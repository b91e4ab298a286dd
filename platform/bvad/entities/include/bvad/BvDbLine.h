// BvDbLine: a straight line segment.
#pragma once

#include <bvad/BvDbEntity.h>

// Keeps a segment as nothing but its two end points, so a length or direction that could disagree
// with them is not stored. Transforming, grips, drawing and filing are declared as overrides of
// the entity interface.
class BvDbLine : public BvDbEntity {
  BVRX_DECLARE_MEMBERS(BvDbLine);

public:
  BvDbLine() = default;
  // Equal points are accepted and give a segment of length zero.
  BvDbLine(const BvGePoint3d& start, const BvGePoint3d& end) : start_(start), end_(end) {}

  BvGePoint3d startPoint() const;
  void setStartPoint(const BvGePoint3d& point);
  BvGePoint3d endPoint() const;
  void setEndPoint(const BvGePoint3d& point);

  Bvad::ErrorStatus transformBy(const BvGeMatrix3d& transform) override;
  Bvad::ErrorStatus getGripPoints(BvArray<BvGePoint3d>& grips) const override;
  void worldDraw(BvGiWorldDraw& draw) const override;
  Bvad::ErrorStatus dwgOutFields(BvDbDwgFiler& filer) const override;
  Bvad::ErrorStatus dwgInFields(BvDbDwgFiler& filer) override;

protected:
  void setGripPoints(const BvArray<BvGePoint3d>& grips) override;

private:
  BvGePoint3d start_;
  BvGePoint3d end_;
};
