// Single-line texts.
#include <bvad/BvDbText.h>

#include <bvad/BvDbTextStyleTable.h>

#include <ge/BvGeFinite.h>

#include "BvGeTransformAngle.h"

BVRX_DEFINE_MEMBERS(BvDbText, BvDbEntity)

BvGePoint3d BvDbText::position() const {
  assertReadEnabled();
  return position_;
}

void BvDbText::setPosition(const BvGePoint3d& position) {
  assertWriteEnabled();
  if (bvIsFinite(position))
    position_ = position;
}

BvString BvDbText::textString() const {
  assertReadEnabled();
  return text_;
}

void BvDbText::setTextString(const wchar_t* text) {
  assertWriteEnabled();
  text_ = text != nullptr ? text : L"";
}

double BvDbText::height() const {
  assertReadEnabled();
  return height_;
}

Bvad::ErrorStatus BvDbText::setHeight(double height) {
  if (!(height > 0.0) || !bvIsFinite(height))
    return Bvad::eInvalidInput;
  assertWriteEnabled();
  height_ = height;
  return Bvad::eOk;
}

double BvDbText::rotation() const {
  assertReadEnabled();
  return rotation_;
}

void BvDbText::setRotation(double rotation) {
  assertWriteEnabled();
  if (bvIsFinite(rotation))
    rotation_ = rotation;
}

BvDbObjectId BvDbText::textStyle() const {
  assertReadEnabled();
  return textStyleId_;
}

void BvDbText::setTextStyle(BvDbObjectId textStyleId) {
  assertWriteEnabled();
  textStyleId_ = textStyleId;
}

Bvad::ErrorStatus BvDbText::transformBy(const BvGeMatrix3d& transform) {
  if (!(transform.scale() > 0.0))
    return Bvad::eInvalidInput;
  assertWriteEnabled();
  if (!bvStaysFinite(position_, transform) || !bvIsFinite(height_ * transform.scale()))
    return Bvad::eInvalidInput;
  position_.transformBy(transform);
  rotation_ = bvTransformedAngle(rotation_, transform);
  height_ *= transform.scale();
  return Bvad::eOk;
}

Bvad::ErrorStatus BvDbText::dwgOutFields(BvDbDwgFiler& filer) const {
  BvDbEntity::dwgOutFields(filer);
  filer.writePoint("position", position_);
  filer.writeString("text", text_);
  filer.writeDouble("height", height_);
  filer.writeDouble("rotation", rotation_);
  filer.writeObjectId("textStyle", textStyleId_);
  return filer.status();
}

Bvad::ErrorStatus BvDbText::dwgInFields(BvDbDwgFiler& filer) {
  BvDbEntity::dwgInFields(filer);
  if (filer.readPoint("position", position_) && filer.readString("text", text_) &&
      filer.readDouble("height", height_) && filer.readDouble("rotation", rotation_) &&
      filer.readObjectId("textStyle", textStyleId_, BvDbTextStyleTableRecord::desc()) &&
      !(height_ > 0.0))
    filer.setError("member 'height' is not positive");
  return filer.status();
}

Bvad::ErrorStatus BvDbText::getGripPoints(BvArray<BvGePoint3d>& grips) const {
  assertReadEnabled();
  grips.append(position());
  return Bvad::eOk;
}

void BvDbText::setGripPoints(const BvArray<BvGePoint3d>& grips) { setPosition(grips[0]); }
