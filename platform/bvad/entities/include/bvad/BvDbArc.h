// BvDbArc: a circular arc, counter-clockwise from its start angle to its end angle.
#pragma once

#include <bvad/BvDbEntity.h>

class BvDbArc : public BvDbEntity {
  BVRX_DECLARE_MEMBERS(BvDbArc);

public:
  BvDbArc() = default;
  BvDbArc(const BvGePoint3d& center, double radius, double startAngle, double endAngle)
      : center_(center), radius_(radius), startAngle_(startAngle), endAngle_(endAngle) {}

  BvGePoint3d center() const;
  void setCenter(const BvGePoint3d& center);
  double radius() const;
  // eInvalidInput for a radius that is not positive or not finite.
  Bvad::ErrorStatus setRadius(double radius);
  // Radians, counter-clockwise from the x axis.
  double startAngle() const;
  void setStartAngle(double angle);
  double endAngle() const;
  void setEndAngle(double angle);
  // The angle the arc sweeps, above 0 and at most a full turn.
  double sweepAngle() const;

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
  double startAngle_ = 0.0;
  double endAngle_ = 0.0;
};
