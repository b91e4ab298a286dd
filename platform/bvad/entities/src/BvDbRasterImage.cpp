// Raster images.
#include <bvad/BvDbRasterImage.h>

#include <bvad/BvDbDwgFiler.h>

#include <ge/BvGeFinite.h>

BVRX_DEFINE_MEMBERS(BvDbRasterImage, BvDbEntity)

namespace {

bool isValidPlacement(const BvDbRasterImage::Placement& placement) {
  return bvIsFinite(placement.corner) && bvIsFinite(placement.width) &&
         bvIsFinite(placement.height);
}

}  // namespace

const BvString& BvDbRasterImage::fileName() const {
  assertReadEnabled();
  return fileName_;
}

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

Bvad::ErrorStatus BvDbRasterImage::transformBy(const BvGeMatrix3d& transform) {
  assertWriteEnabled();
  const Placement moved{transform.apply(placement_.corner), transform.apply(placement_.width),
                        transform.apply(placement_.height)};
  if (!isValidPlacement(moved))
    return Bvad::eInvalidInput;
  placement_ = moved;
  return Bvad::eOk;
}

Bvad::ErrorStatus BvDbRasterImage::dwgOutFields(BvDbDwgFiler& filer) const {
  BvDbEntity::dwgOutFields(filer);
  filer.writeString("file", fileName_);
  filer.writePoint("corner", placement_.corner);
  filer.writePoint("width", BvGePoint3d::kOrigin + placement_.width);
  filer.writePoint("height", BvGePoint3d::kOrigin + placement_.height);
  return filer.status();
}

Bvad::ErrorStatus BvDbRasterImage::dwgInFields(BvDbDwgFiler& filer) {
  BvDbEntity::dwgInFields(filer);
  BvGePoint3d width;
  BvGePoint3d height;
  if (filer.readString("file", fileName_) && filer.readPoint("corner", placement_.corner) &&
      filer.readPoint("width", width) && filer.readPoint("height", height)) {
    placement_.width = width - BvGePoint3d::kOrigin;
    placement_.height = height - BvGePoint3d::kOrigin;
  }
  return filer.status();
}
