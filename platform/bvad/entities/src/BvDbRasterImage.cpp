// Raster images.
#include <bvad/BvDbRasterImage.h>

#include <bvad/BvDbDwgFiler.h>

#include "BvGeTransformPoints.h"

// Keeps a raster image as a file name, a placement and an optional clip outline. The placement is
// a corner point with two vectors, one along the width and one along the height, so rotation,
// scale and mirroring all live in the vectors. No pixels are loaded here; the name is just stored
// and filed.
BVRX_DEFINE_MEMBERS(BvDbRasterImage, BvDbEntity)

namespace {

bool isValidPlacement(const BvDbRasterImage::Placement& placement) {
  return bvIsFinite(placement.corner) && bvIsFinite(placement.width) &&
         bvIsFinite(placement.height);
}

// An outline needs at least three points to enclose an area. An empty one means there is no clip.
bool isValidClip(const BvArray<BvGePoint3d>& clip) {
  return (clip.isEmpty() || clip.length() >= 3) && bvIsFinite(clip);
}

}  // namespace

const BvString& BvDbRasterImage::fileName() const {
  assertReadEnabled();
  return fileName_;
}

// Any name is accepted, including an empty one, and the file is not looked up, so the status is
// always eOk.
Bvad::ErrorStatus BvDbRasterImage::setFileName(const BvString& fileName) {
  assertWriteEnabled();
  fileName_ = fileName;
  return Bvad::eOk;
}

const BvDbRasterImage::Placement& BvDbRasterImage::placement() const {
  assertReadEnabled();
  return placement_;
}

Bvad::ErrorStatus BvDbRasterImage::setPlacement(const Placement& placement) {
  if (!isValidPlacement(placement))
    return Bvad::eInvalidInput;
  assertWriteEnabled();
  placement_ = placement;
  return Bvad::eOk;
}

const BvArray<BvGePoint3d>& BvDbRasterImage::clip() const {
  assertReadEnabled();
  return clip_;
}

Bvad::ErrorStatus BvDbRasterImage::setClip(const BvArray<BvGePoint3d>& clip) {
  if (!isValidClip(clip))
    return Bvad::eInvalidInput;
  assertWriteEnabled();
  clip_ = clip;
  return Bvad::eOk;
}

Bvad::ErrorStatus BvDbRasterImage::transformBy(const BvGeMatrix3d& transform) {
  assertWriteEnabled();
  // Placement and clip are transformed as copies and stored together below, so the image and its
  // clip cannot come apart when one of them fails.
  const Placement moved{transform.apply(placement_.corner), transform.apply(placement_.width),
                        transform.apply(placement_.height)};
  BvArray<BvGePoint3d> clip = clip_;
  if (!isValidPlacement(moved) || !bvTransformPoints(clip, transform))
    return Bvad::eInvalidInput;
  placement_ = moved;
  clip_ = clip;
  return Bvad::eOk;
}

Bvad::ErrorStatus BvDbRasterImage::dwgOutFields(BvDbDwgFiler& filer) const {
  BvDbEntity::dwgOutFields(filer);
  filer.writeString("file", fileName_);
  filer.writePoint("corner", placement_.corner);
  // The filer is given points, so each vector is written as the point it reaches from the origin:
  // a width of (4, 0, 0) is filed as the point (4, 0, 0).
  filer.writePoint("width", BvGePoint3d::kOrigin + placement_.width);
  filer.writePoint("height", BvGePoint3d::kOrigin + placement_.height);
  if (!clip_.isEmpty())
    filer.writePoints("clip", clip_);
  return filer.status();
}

Bvad::ErrorStatus BvDbRasterImage::dwgInFields(BvDbDwgFiler& filer) {
  BvDbEntity::dwgInFields(filer);
  BvGePoint3d width;
  BvGePoint3d height;
  if (filer.readString("file", fileName_) && filer.readPoint("corner", placement_.corner) &&
      filer.readPoint("width", width) && filer.readPoint("height", height)) {
    // Turns the filed points back into vectors. This waits until all four reads have succeeded, so
    // a failed read leaves both vectors alone.
    placement_.width = width - BvGePoint3d::kOrigin;
    placement_.height = height - BvGePoint3d::kOrigin;
  }
  // The clip is optional because dwgOutFields leaves it out when empty.
  if (filer.has("clip") && filer.readPoints("clip", clip_) && !isValidClip(clip_))
    filer.setError("member 'clip' is not 3 or more points");
  return filer.status();
}
