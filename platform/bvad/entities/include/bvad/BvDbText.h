// BvDbText: one line of text at a position, with a height, a rotation and a text style.
#pragma once

#include <bvad/BvDbEntity.h>

class BvDbText : public BvDbEntity {
  BVRX_DECLARE_MEMBERS(BvDbText);

public:
  BvDbText() = default;
  BvDbText(const BvGePoint3d& position, const wchar_t* text, double height = 2.5)
      : position_(position), text_(text), height_(height) {}

  BvGePoint3d position() const;
  void setPosition(const BvGePoint3d& position);
  BvString textString() const;
  void setTextString(const wchar_t* text);
  double height() const;
  // eInvalidInput for a height that is not positive or not finite.
  Bvad::ErrorStatus setHeight(double height);
  // Radians, counter-clockwise from the x axis.
  double rotation() const;
  void setRotation(double rotation);
  BvDbObjectId textStyle() const;
  void setTextStyle(BvDbObjectId textStyleId);

  Bvad::ErrorStatus transformBy(const BvGeMatrix3d& transform) override;
  Bvad::ErrorStatus getGripPoints(BvArray<BvGePoint3d>& grips) const override;
  void worldDraw(BvGiWorldDraw& draw) const override;
  Bvad::ErrorStatus dwgOutFields(BvDbDwgFiler& filer) const override;
  Bvad::ErrorStatus dwgInFields(BvDbDwgFiler& filer) override;

protected:
  void setGripPoints(const BvArray<BvGePoint3d>& grips) override;

private:
  BvGePoint3d position_;
  BvString text_;
  double height_ = 2.5;
  double rotation_ = 0.0;
  BvDbObjectId textStyleId_;
};
