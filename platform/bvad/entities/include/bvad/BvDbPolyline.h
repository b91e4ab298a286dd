// BvDbPolyline: segments through a list of points, open or closed, straight or bulged into arcs,
// thin or with widths.
#pragma once

#include <bvad/BvArray.h>
#include <bvad/BvDbEntity.h>

class BvDbPolyline : public BvDbEntity {
  BVRX_DECLARE_MEMBERS(BvDbPolyline);

public:
  const BvArray<BvGePoint3d>& points() const;
  void setPoints(const BvArray<BvGePoint3d>& points);
  bool isClosed() const;
  void setClosed(bool closed);
  // Per point, for the segment that starts there: its bulge (the tangent of a quarter of its
  // arc's angle, positive counter-clockwise) and its widths at start and end. Each is empty (all
  // 0) or one per point; eInvalidInput, and no change, otherwise, for a width below 0 or a
  // number that is not finite.
  const BvArray<double>& bulges() const;
  Bvad::ErrorStatus setBulges(const BvArray<double>& bulges);
  const BvArray<double>& startWidths() const;
  const BvArray<double>& endWidths() const;
  Bvad::ErrorStatus setWidths(const BvArray<double>& startWidths, const BvArray<double>& endWidths);

  Bvad::ErrorStatus transformBy(const BvGeMatrix3d& transform) override;
  Bvad::ErrorStatus getGripPoints(BvArray<BvGePoint3d>& grips) const override;
  void worldDraw(BvGiWorldDraw& draw) const override;
  Bvad::ErrorStatus dwgOutFields(BvDbDwgFiler& filer) const override;
  Bvad::ErrorStatus dwgInFields(BvDbDwgFiler& filer) override;

protected:
  void setGripPoints(const BvArray<BvGePoint3d>& grips) override;

private:
  BvArray<BvGePoint3d> points_;
  bool closed_ = false;
  BvArray<double> bulges_;
  BvArray<double> startWidths_;
  BvArray<double> endWidths_;
};
