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
  return filer.status();
}

Bvad::ErrorStatus BvDbLayerTableRecord::dwgInFields(BvDbDwgFiler& filer) {
  BvDbSymbolTableRecord::dwgInFields(filer);
  std::int64_t color = colorIndex_;
  static_cast<void>(filer.readBool("locked", locked_) && filer.readBool("off", off_) &&
                    filer.readInt("color", 0, 256, color) &&
                    filer.readObjectId("linetype", linetypeId_, BvDbLinetypeTableRecord::desc()));
  colorIndex_ = static_cast<std::uint16_t>(color);
  return filer.status();
}
