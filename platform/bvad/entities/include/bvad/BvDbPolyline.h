// BvDbPolyline: straight segments through a list of points, open or closed.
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
};
