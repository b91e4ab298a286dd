// Layer records.
#include <bvad/BvDbLayerTable.h>

#include <bvad/BvDbLinetypeTable.h>

BVRX_DEFINE_MEMBERS(BvDbLayerTableRecord, BvDbSymbolTableRecord)
BVRX_DEFINE_MEMBERS(BvDbLayerTable, BvDbSymbolTable)

bool BvDbLayerTableRecord::isLocked() const {
  assertReadEnabled();
  return locked_;
}

void BvDbLayerTableRecord::setIsLocked(bool locked) {
  assertWriteEnabled();
  locked_ = locked;
}

bool BvDbLayerTableRecord::isOff() const {
  assertReadEnabled();
  return off_;
}

void BvDbLayerTableRecord::setIsOff(bool off) {
  assertWriteEnabled();
  off_ = off;
}

std::uint16_t BvDbLayerTableRecord::colorIndex() const {
  assertReadEnabled();
  return colorIndex_;
}

void BvDbLayerTableRecord::setColorIndex(std::uint16_t colorIndex) {
  assertWriteEnabled();
  colorIndex_ = colorIndex;
}

bool BvDbLayerTableRecord::isFrozen() const {
  assertReadEnabled();
  return frozen_;
}

void BvDbLayerTableRecord::setIsFrozen(bool frozen) {
  assertWriteEnabled();
  frozen_ = frozen;
}

std::optional<std::uint32_t> BvDbLayerTableRecord::trueColor() const {
  assertReadEnabled();
  return trueColor_;
}

Bvad::ErrorStatus BvDbLayerTableRecord::setTrueColor(std::optional<std::uint32_t> rgb) {
  if (rgb && *rgb > BvDb::kLargestTrueColor)
    return Bvad::eInvalidInput;
  assertWriteEnabled();
  trueColor_ = rgb;
  return Bvad::eOk;
}

BvDb::LineWeight BvDbLayerTableRecord::lineWeight() const {
  assertReadEnabled();
  return lineWeight_;
}

Bvad::ErrorStatus BvDbLayerTableRecord::setLineWeight(BvDb::LineWeight weight) {
  if (weight != BvDb::kLnWtByLwDefault && (weight < 0 || weight > BvDb::kLnWtLargest))
    return Bvad::eInvalidInput;
  assertWriteEnabled();
  lineWeight_ = weight;
  return Bvad::eOk;
}

BvDbObjectId BvDbLayerTableRecord::linetypeObjectId() const {
  assertReadEnabled();
  return linetypeId_;
}

void BvDbLayerTableRecord::setLinetypeObjectId(BvDbObjectId linetypeId) {
  assertWriteEnabled();
  linetypeId_ = linetypeId;
}

Bvad::ErrorStatus BvDbLayerTableRecord::dwgOutFields(BvDbDwgFiler& filer) const {
  BvDbSymbolTableRecord::dwgOutFields(filer);
  filer.writeBool("locked", locked_);
  filer.writeBool("off", off_);
  filer.writeInt("color", colorIndex_);
  filer.writeObjectId("linetype", linetypeId_);
  if (frozen_)
    filer.writeBool("frozen", frozen_);
  if (trueColor_)
    filer.writeInt("trueColor", *trueColor_);
  if (lineWeight_ != BvDb::kLnWtByLwDefault)
    filer.writeInt("weight", lineWeight_);
  return filer.status();
}

Bvad::ErrorStatus BvDbLayerTableRecord::dwgInFields(BvDbDwgFiler& filer) {
  BvDbSymbolTableRecord::dwgInFields(filer);
  std::int64_t color = colorIndex_;
  std::int64_t trueColor = -1;
  std::int64_t lineWeight = lineWeight_;
  if (filer.readBool("locked", locked_) && filer.readBool("off", off_) &&
      filer.readInt("color", 0, 256, color) &&
      filer.readObjectId("linetype", linetypeId_, BvDbLinetypeTableRecord::desc()) &&
      filer.readOptionalBool("frozen", frozen_) &&
      filer.readOptionalInt("trueColor", 0, BvDb::kLargestTrueColor, trueColor) &&
      filer.readOptionalInt("weight", BvDb::kLnWtByLwDefault, BvDb::kLnWtLargest, lineWeight)) {
    if (trueColor >= 0)
      trueColor_ = static_cast<std::uint32_t>(trueColor);
    if (lineWeight == BvDb::kLnWtByLayer || lineWeight == BvDb::kLnWtByBlock)
      filer.setError("member 'weight' of a layer is by layer or by block");
    lineWeight_ = static_cast<BvDb::LineWeight>(lineWeight);
  }
  colorIndex_ = static_cast<std::uint16_t>(color);
  return filer.status();
}
