// BvDbMText: paragraphs of text wrapped at a width, placed by one of nine attachment points; or,
// for a formatted text, the runs and strokes it was laid out in.
#pragma once

#include <bvad/BvDbEntity.h>
#include <bvad/BvDbMTextRun.h>

#include <vector>

class BvDbMText : public BvDbEntity {
  BVRX_DECLARE_MEMBERS(BvDbMText);

public:
  // The point of the text's box that lies at the location.
  enum AttachmentPoint {
    kTopLeft = 1,
    kTopCenter,
    kTopRight,
    kMiddleLeft,
    kMiddleCenter,
    kMiddleRight,
    kBottomLeft,
    kBottomCenter,
    kBottomRight,
  };

  BvGePoint3d location() const;
  void setLocation(const BvGePoint3d& location);
  // Plain paragraphs separated by line feeds.
  BvString contents() const;
  void setContents(const wchar_t* text);
  // The height of the capitals; eInvalidInput for one that is not positive or not finite.
  double textHeight() const;
  Bvad::ErrorStatus setTextHeight(double height);
  // Where paragraphs wrap; 0 for no wrapping. eInvalidInput below 0 or not finite.
  double width() const;
  Bvad::ErrorStatus setWidth(double width);
  AttachmentPoint attachment() const;
  Bvad::ErrorStatus setAttachment(AttachmentPoint attachment);
  // Radians, counter-clockwise from the x axis.
  double rotation() const;
  void setRotation(double rotation);
  BvDbObjectId textStyle() const;
  void setTextStyle(BvDbObjectId textStyleId);
  // The factor on the distance of lines (5/3 of the height at 1); eInvalidInput for one that is
  // not positive or not finite.
  double lineSpacingFactor() const;
  Bvad::ErrorStatus setLineSpacingFactor(double factor);
  // A formatted text as laid out: when there are runs, they are drawn instead of the paragraphs
  // of contents() (which keeps the plain characters). eInvalidInput for a run or stroke with a
  // number that is not finite, a height or width factor that is not positive, an oblique angle
  // of 85 degrees or more, or a colour out of range.
  const std::vector<BvDbMTextRun>& runs() const;
  const std::vector<BvDbMTextStroke>& strokes() const;
  Bvad::ErrorStatus setLayout(std::vector<BvDbMTextRun> runs, std::vector<BvDbMTextStroke> strokes);

  Bvad::ErrorStatus transformBy(const BvGeMatrix3d& transform) override;
  Bvad::ErrorStatus getGripPoints(BvArray<BvGePoint3d>& grips) const override;
  void worldDraw(BvGiWorldDraw& draw) const override;
  Bvad::ErrorStatus dwgOutFields(BvDbDwgFiler& filer) const override;
  Bvad::ErrorStatus dwgInFields(BvDbDwgFiler& filer) override;

protected:
  void setGripPoints(const BvArray<BvGePoint3d>& grips) override;

private:
  BvGePoint3d location_;
  BvString contents_;
  double height_ = 2.5;
  double width_ = 0.0;
  AttachmentPoint attachment_ = kTopLeft;
  double rotation_ = 0.0;
  BvDbObjectId textStyleId_;
  double lineSpacing_ = 1.0;
  std::vector<BvDbMTextRun> runs_;
  std::vector<BvDbMTextStroke> strokes_;
};
