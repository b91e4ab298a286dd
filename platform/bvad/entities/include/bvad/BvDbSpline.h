// BvDbSpline: a NURBS curve by its degree, control points, knots and weights, and its fit points.
#pragma once

#include <bvad/BvArray.h>
#include <bvad/BvDbEntity.h>

class BvDbSpline : public BvDbEntity {
  BVRX_DECLARE_MEMBERS(BvDbSpline);

public:
  static constexpr int kLargestDegree = 15;

  // eInvalidInput, and no change, unless: degree 1 to kLargestDegree; no control points, or
  // knots as many as the control points plus degree plus 1 and not decreasing; weights none or
  // one positive weight per control point; every number finite.
  Bvad::ErrorStatus setNurbsData(int degree, const BvArray<BvGePoint3d>& controlPoints,
                                 const BvArray<double>& knots, const BvArray<double>& weights);
  int degree() const;
  const BvArray<BvGePoint3d>& controlPoints() const;
  const BvArray<double>& knots() const;
  // Empty for a spline that is not rational.
  const BvArray<double>& weights() const;

  // The points the spline was fitted through; drawn only when there are no control points.
  const BvArray<BvGePoint3d>& fitPoints() const;
  void setFitPoints(const BvArray<BvGePoint3d>& points);
  bool isClosed() const;
  void setClosed(bool closed);

  // The point at parameter t of the knots' range (de Boor); needs control points.
  BvGePoint3d pointAt(double t) const;

  Bvad::ErrorStatus transformBy(const BvGeMatrix3d& transform) override;
  Bvad::ErrorStatus getGripPoints(BvArray<BvGePoint3d>& grips) const override;
  void worldDraw(BvGiWorldDraw& draw) const override;
  Bvad::ErrorStatus dwgOutFields(BvDbDwgFiler& filer) const override;
  Bvad::ErrorStatus dwgInFields(BvDbDwgFiler& filer) override;

protected:
  void setGripPoints(const BvArray<BvGePoint3d>& grips) override;

private:
  int degree_ = 3;
  BvArray<BvGePoint3d> controlPoints_;
  BvArray<double> knots_;
  BvArray<double> weights_;
  BvArray<BvGePoint3d> fitPoints_;
  bool closed_ = false;
};
