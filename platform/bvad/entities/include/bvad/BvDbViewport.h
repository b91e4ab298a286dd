// BvDbViewport: a window of a paper layout onto model space, seen from above.
#pragma once

#include <bvad/BvArray.h>
#include <bvad/BvDbEntity.h>

#include <vector>

class BvDbViewport : public BvDbEntity {
  BVRX_DECLARE_MEMBERS(BvDbViewport);

public:
  // The frame: a rectangle of the layout, upright, around its centre.
  const BvGePoint3d& centerPoint() const;
  double width() const;
  double height() const;
  // eInvalidInput, and no change, for a centre that is not finite or a side that is not positive.
  Bvad::ErrorStatus setFrame(const BvGePoint3d& center, double width, double height);

  // What the frame shows: the model point at its centre, the model length its height spans and
  // the turn of the model on the sheet (radians, counter-clockwise).
  const BvGePoint3d& viewCenter() const;
  double viewHeight() const;
  double twistAngle() const;
  // eInvalidInput, and no change, for values that are not finite or a height that is not positive.
  Bvad::ErrorStatus setView(const BvGePoint3d& viewCenter, double viewHeight, double twistAngle);
  // The paper length of one model unit: height() / viewHeight().
  double scale() const;

  // Layers whose entities the viewport does not show, whatever they show elsewhere.
  const std::vector<BvDbObjectId>& frozenLayerIds() const;
  void setFrozenLayerIds(const std::vector<BvDbObjectId>& layerIds);

  // A layout outline the view is clipped to instead of the frame (another entity of the layout
  // draws it, so the frame is not drawn); empty for the frame itself. eInvalidInput, and no
  // change, for fewer than three points or one that is not finite.
  const BvArray<BvGePoint3d>& clipBoundary() const;
  Bvad::ErrorStatus setClipBoundary(const BvArray<BvGePoint3d>& outline);

  // False: the frame alone is drawn (a view from another direction than above, or a viewport
  // switched off).
  bool isViewShown() const;
  void setViewShown(bool shown);

  // Moves and scales the frame (and the clip outline) on the layout; what it shows stays. A
  // transform that turns or mirrors the frame is eInvalidInput.
  Bvad::ErrorStatus transformBy(const BvGeMatrix3d& transform) override;
  Bvad::ErrorStatus getGripPoints(BvArray<BvGePoint3d>& grips) const override;
  void worldDraw(BvGiWorldDraw& draw) const override;
  Bvad::ErrorStatus dwgOutFields(BvDbDwgFiler& filer) const override;
  Bvad::ErrorStatus dwgInFields(BvDbDwgFiler& filer) override;

protected:
  void setGripPoints(const BvArray<BvGePoint3d>& grips) override;

private:
  BvGePoint3d center_;
  double width_ = 1.0;
  double height_ = 1.0;
  BvGePoint3d viewCenter_;
  double viewHeight_ = 1.0;
  double twist_ = 0.0;
  std::vector<BvDbObjectId> frozenLayerIds_;
  BvArray<BvGePoint3d> clipBoundary_;
  bool viewShown_ = true;
};
