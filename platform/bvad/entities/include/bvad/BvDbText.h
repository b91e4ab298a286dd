// BvDbText: one line of text at a position, with a height, a rotation and a text style.
#pragma once

#include <bvad/BvDb.h>
#include <bvad/BvDbEntity.h>

class BvDbText : public BvDbEntity {
  BVRX_DECLARE_MEMBERS(BvDbText);

public:
  BvDbText() = default;
  BvDbText(const BvGePoint3d& position, const wchar_t* text, double height = 2.5)
      : position_(position), text_(text), height_(height), alignmentPoint_(position) {}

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
  // The width of the characters against the style's; eInvalidInput for one that is not positive
  // or not finite.
  double widthFactor() const;
  Bvad::ErrorStatus setWidthFactor(double factor);
  // The slant of the characters from upright, clockwise, in radians; eInvalidInput beyond 85
  // degrees either way.
  double oblique() const;
  Bvad::ErrorStatus setOblique(double angle);
  // Unless both modes are left and baseline, the text lies at the alignment point by the modes;
  // aligned and fit run from the position to the alignment point.
  BvDb::TextHorzMode horizontalMode() const;
  void setHorizontalMode(BvDb::TextHorzMode mode);
  BvDb::TextVertMode verticalMode() const;
  void setVerticalMode(BvDb::TextVertMode mode);
  BvGePoint3d alignmentPoint() const;
  void setAlignmentPoint(const BvGePoint3d& point);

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
  double widthFactor_ = 1.0;
  double oblique_ = 0.0;
  BvDb::TextHorzMode horizontalMode_ = BvDb::kTextLeft;
  BvDb::TextVertMode verticalMode_ = BvDb::kTextBase;
  BvGePoint3d alignmentPoint_;
};
