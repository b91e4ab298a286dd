// BvDbEllipse: an ellipse or an elliptical arc, by its centre, major axis and axis ratio.
#pragma once

#include <bvad/BvDbEntity.h>

class BvDbEllipse : public BvDbEntity {
  BVRX_DECLARE_MEMBERS(BvDbEllipse);

public:
  BvDbEllipse() = default;
  // eInvalidInput from set for a zero major axis or a ratio outside (0, 1].
  Bvad::ErrorStatus set(const BvGePoint3d& center, const BvGeVector3d& majorAxis, double ratio,
                        double startParam, double endParam);

  BvGePoint3d center() const;
  // From the centre to the end of the major axis.
  BvGeVector3d majorAxis() const;
  // The minor axis against the major one.
  double radiusRatio() const;
  // The parameters t of the points center + cos t majorAxis + sin t minorAxis where the arc
  // starts and ends, counter-clockwise; 0 and 2 pi for a whole ellipse.
  double startParam() const;
  double endParam() const;
  // The point of parameter t.
  BvGePoint3d pointAt(double param) const;

  Bvad::ErrorStatus transformBy(const BvGeMatrix3d& transform) override;
  Bvad::ErrorStatus getGripPoints(BvArray<BvGePoint3d>& grips) const override;
  void worldDraw(BvGiWorldDraw& draw) const override;
  Bvad::ErrorStatus dwgOutFields(BvDbDwgFiler& filer) const override;
  Bvad::ErrorStatus dwgInFields(BvDbDwgFiler& filer) override;

protected:
  void setGripPoints(const BvArray<BvGePoint3d>& grips) override;

private:
  BvGePoint3d center_;
  BvGeVector3d majorAxis_{1.0, 0.0, 0.0};
  double ratio_ = 1.0;
  double startParam_ = 0.0;
  double endParam_ = 0.0;
};
