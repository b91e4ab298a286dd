// Viewports of paper layouts.
#include <bvad/BvDbViewport.h>

#include <bvad/BvDbLayerTable.h>

#include "BvGeTransformPoints.h"

#include <cmath>

// Keeps an upright rectangular frame, the view shown in it, the layers frozen there and an
// optional clip outline. The frame is a centre with a width and a height but no angle, which is
// why transformBy accepts only moves and even scaling. Frame and view are set separately, and
// scale() is derived from their two heights whenever it is asked for. A grip edit goes through
// transformBy, so the clip outline travels with the centre. Members at their defaults are not
// written, and dwgInFields treats them as optional.
BVRX_DEFINE_MEMBERS(BvDbViewport, BvDbEntity)

namespace {

// NaN fails the comparison, so it is refused along with zero, negatives and infinity.
bool isPositive(double value) { return value > 0.0 && bvIsFinite(value); }

bool isClipOutline(const BvArray<BvGePoint3d>& outline) {
  // Three points are the fewest that can enclose an area.
  return outline.length() >= 3 && bvIsFinite(outline);
}

// Whether transform only moves and scales evenly, so that an upright frame stays upright.
bool keepsFramesUpright(const BvGeMatrix3d& transform) {
  // The comparisons are exact, without a tolerance. A quarter turn has 0 here and a mirroring in x
  // a negative entry, so both are refused. Only the x and y entries are looked at.
  const double scale = transform.entry(0, 0);
  return scale > 0.0 && transform.entry(1, 1) == scale && transform.entry(0, 1) == 0.0 &&
         transform.entry(1, 0) == 0.0;
}

}  // namespace

const BvGePoint3d& BvDbViewport::centerPoint() const {
  assertReadEnabled();
  return center_;
}

double BvDbViewport::width() const {
  assertReadEnabled();
  return width_;
}

double BvDbViewport::height() const {
  assertReadEnabled();
  return height_;
}

Bvad::ErrorStatus BvDbViewport::setFrame(const BvGePoint3d& center, double width, double height) {
  // All three values are checked before any is stored, so a refused frame leaves the former one
  // complete.
  if (!bvIsFinite(center) || !isPositive(width) || !isPositive(height))
    return Bvad::eInvalidInput;
  assertWriteEnabled();
  center_ = center;
  width_ = width;
  height_ = height;
  return Bvad::eOk;
}

const BvGePoint3d& BvDbViewport::viewCenter() const {
  assertReadEnabled();
  return viewCenter_;
}

double BvDbViewport::viewHeight() const {
  assertReadEnabled();
  return viewHeight_;
}

double BvDbViewport::twistAngle() const {
  assertReadEnabled();
  return twist_;
}

Bvad::ErrorStatus BvDbViewport::setView(const BvGePoint3d& viewCenter, double viewHeight,
                                        double twistAngle) {
  // The view height must be positive because scale() divides by it. The twist may be any finite
  // angle.
  if (!bvIsFinite(viewCenter) || !isPositive(viewHeight) || !bvIsFinite(twistAngle))
    return Bvad::eInvalidInput;
  assertWriteEnabled();
  viewCenter_ = viewCenter;
  viewHeight_ = viewHeight;
  twist_ = twistAngle;
  return Bvad::eOk;
}

// A frame 200 high showing a view 1000 high gives 0.2. The two getters do the read check.
double BvDbViewport::scale() const { return height() / viewHeight(); }

const std::vector<BvDbObjectId>& BvDbViewport::frozenLayerIds() const {
  assertReadEnabled();
  return frozenLayerIds_;
}

void BvDbViewport::setFrozenLayerIds(const std::vector<BvDbObjectId>& layerIds) {
  assertWriteEnabled();
  frozenLayerIds_ = layerIds;
}

const BvArray<BvGePoint3d>& BvDbViewport::clipBoundary() const {
  assertReadEnabled();
  return clipBoundary_;
}

Bvad::ErrorStatus BvDbViewport::setClipBoundary(const BvArray<BvGePoint3d>& outline) {
  // An empty outline is accepted and removes the clipping; one or two points are refused.
  if (!outline.isEmpty() && !isClipOutline(outline))
    return Bvad::eInvalidInput;
  assertWriteEnabled();
  clipBoundary_ = outline;
  return Bvad::eOk;
}

bool BvDbViewport::isViewShown() const {
  assertReadEnabled();
  return viewShown_;
}

void BvDbViewport::setViewShown(bool shown) {
  assertWriteEnabled();
  viewShown_ = shown;
}

Bvad::ErrorStatus BvDbViewport::transformBy(const BvGeMatrix3d& transform) {
  if (!keepsFramesUpright(transform))
    return Bvad::eInvalidInput;
  assertWriteEnabled();
  // keepsFramesUpright has made sure that x and y share this factor, so it serves for both width
  // and height.
  const double scale = transform.entry(0, 0);
  BvArray<BvGePoint3d> clip = clipBoundary_;
  // Products are tested rather than factors, because two finite numbers can still overflow to
  // infinity or shrink to zero. Nothing in the viewport has changed up to here.
  if (!bvStaysFinite(center_, transform) || !isPositive(width_ * scale) ||
      !isPositive(height_ * scale) || !bvTransformPoints(clip, transform))
    return Bvad::eInvalidInput;
  center_.transformBy(transform);
  // The view stays as it is, so scale() changes with the frame: doubling a height of 200 over a
  // view height of 1000 takes it from 0.2 to 0.4.
  width_ *= scale;
  height_ *= scale;
  clipBoundary_ = clip;
  return Bvad::eOk;
}

Bvad::ErrorStatus BvDbViewport::dwgOutFields(BvDbDwgFiler& filer) const {
  BvDbEntity::dwgOutFields(filer);
  filer.writePoint("center", center_);
  filer.writeDouble("width", width_);
  filer.writeDouble("height", height_);
  filer.writePoint("viewCenter", viewCenter_);
  filer.writeDouble("viewHeight", viewHeight_);
  // From here on a member is written only when it differs from its default: no twist, no frozen
  // layers, no clip outline, view shown.
  if (twist_ != 0.0)
    filer.writeDouble("twist", twist_);
  if (!frozenLayerIds_.empty())
    filer.writeObjectIds("frozenLayers", frozenLayerIds_);
  if (!clipBoundary_.isEmpty())
    filer.writePoints("clip", clipBoundary_);
  if (!viewShown_)
    filer.writeBool("viewShown", false);
  return filer.status();
}

Bvad::ErrorStatus BvDbViewport::dwgInFields(BvDbDwgFiler& filer) {
  BvDbEntity::dwgInFields(filer);
  if (!filer.readPoint("center", center_) || !filer.readDouble("width", width_) ||
      !filer.readDouble("height", height_) || !filer.readPoint("viewCenter", viewCenter_) ||
      !filer.readDouble("viewHeight", viewHeight_) || !filer.readOptionalDouble("twist", twist_) ||
      !filer.readOptionalObjectIds("frozenLayers", frozenLayerIds_, BvDbLayerTableRecord::desc()) ||
      !filer.readOptionalBool("viewShown", viewShown_))
    return filer.status();
  // The sizes are checked before the clip outline, and the first fault ends the chain. has() is
  // asked first because readPoints is not one of the optional reads. Too few points are reported
  // only if the read itself succeeded.
  if (!isPositive(width_) || !isPositive(height_))
    filer.setError("member 'width' or 'height' is not positive");
  else if (!isPositive(viewHeight_))
    filer.setError("member 'viewHeight' is not positive");
  else if (filer.has("clip") && filer.readPoints("clip", clipBoundary_) &&
           !isClipOutline(clipBoundary_))
    filer.setError("member 'clip' is not 3 or more points");
  return filer.status();
}

Bvad::ErrorStatus BvDbViewport::getGripPoints(BvArray<BvGePoint3d>& grips) const {
  assertReadEnabled();
  grips.append(center_);
  return Bvad::eOk;
}

void BvDbViewport::setGripPoints(const BvArray<BvGePoint3d>& grips) {
  // A pure move has scale 1 and so passes the upright test. If the centre or the outline would not
  // stay finite, transformBy changes nothing.
  static_cast<void>(transformBy(BvGeMatrix3d::translation(grips[0] - centerPoint())));
}
