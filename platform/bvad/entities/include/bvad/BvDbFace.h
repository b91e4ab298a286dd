// BvDbFace: a triangle or quadrilateral drawn as its visible edges.
#pragma once

#include <bvad/BvArray.h>
#include <bvad/BvDbEntity.h>

class BvDbFace : public BvDbEntity {
  BVRX_DECLARE_MEMBERS(BvDbFace);

public:
  // 3 or 4 points around the outline.
  const BvArray<BvGePoint3d>& corners() const;
  // eInvalidInput, and no change, for another number of corners or one that is not finite.
  Bvad::ErrorStatus setCorners(const BvArray<BvGePoint3d>& corners);
  // Edge i runs from corner i to the next; hidden edges are not drawn.
  bool isEdgeVisibleAt(int edge) const;
  void setEdgeVisibleAt(int edge, bool visible);

  Bvad::ErrorStatus transformBy(const BvGeMatrix3d& transform) override;
  Bvad::ErrorStatus getGripPoints(BvArray<BvGePoint3d>& grips) const override;
  void worldDraw(BvGiWorldDraw& draw) const override;
  Bvad::ErrorStatus dwgOutFields(BvDbDwgFiler& filer) const override;
  Bvad::ErrorStatus dwgInFields(BvDbDwgFiler& filer) override;

protected:
  void setGripPoints(const BvArray<BvGePoint3d>& grips) override;

private:
  BvArray<BvGePoint3d> corners_;
  // Bit i set: edge i is hidden.
  std::int64_t hiddenEdges_ = 0;
};
