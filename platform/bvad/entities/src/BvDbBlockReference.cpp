// Block references.
#include <bvad/BvDbBlockReference.h>

#include <bvad/BvDbBlockTable.h>
#include <bvad/BvDbDatabase.h>
#include <bvad/BvDbHostApplicationServices.h>

#include <db/BvDbInternalAccess.h>
#include <db/BvDbObjectLookup.h>
#include <ge/BvGeFinite.h>

#include "BvGeTransformAngle.h"

#include <cmath>

BVRX_DEFINE_MEMBERS(BvDbBlockReference, BvDbEntity)

BvDbObjectId BvDbBlockReference::blockTableRecord() const {
  assertReadEnabled();
  return blockTableRecordId_;
}

void BvDbBlockReference::setBlockTableRecord(BvDbObjectId blockTableRecordId) {
  assertWriteEnabled();
  blockTableRecordId_ = blockTableRecordId;
}

Bvad::ErrorStatus BvDbBlockReference::setBlockName(const wchar_t* name) {
  BvDbDatabase* database = this->database() != nullptr
                               ? this->database()
                               : bvdbHostApplicationServices()->workingDatabase();
  if (database == nullptr)
    return Bvad::eNoDatabase;
  const auto* table = bvdb_internal::objectAs<BvDbBlockTable>(database->blockTableId());
  if (table == nullptr)
    return Bvad::eNoDatabase;
  BvDbObjectId id;
  {
    const BvDbInternalAccess access(*table);
    if (const Bvad::ErrorStatus status = table->getAt(name, id); status != Bvad::eOk)
      return status;
  }
  setBlockTableRecord(id);
  return Bvad::eOk;
}

BvGePoint3d BvDbBlockReference::position() const {
  assertReadEnabled();
  return position_;
}

void BvDbBlockReference::setPosition(const BvGePoint3d& position) {
  assertWriteEnabled();
  if (bvIsFinite(position))
    position_ = position;
}

double BvDbBlockReference::rotation() const {
  assertReadEnabled();
  return rotation_;
}

void BvDbBlockReference::setRotation(double rotation) {
  assertWriteEnabled();
  if (bvIsFinite(rotation))
    rotation_ = rotation;
}

BvGeVector3d BvDbBlockReference::scaleFactors() const {
  assertReadEnabled();
  return scaleFactors_;
}

void BvDbBlockReference::setScaleFactors(const BvGeVector3d& factors) {
  assertWriteEnabled();
  if (bvIsFinite(factors))
    scaleFactors_ = factors;
}

Bvad::ErrorStatus BvDbBlockReference::transformBy(const BvGeMatrix3d& transform) {
  if (!(transform.scale() > 0.0))
    return Bvad::eInvalidInput;
  assertWriteEnabled();
  if (!bvStaysFinite(position_, transform) || !bvIsFinite(scaleFactors_ * transform.scale()))
    return Bvad::eInvalidInput;
  position_.transformBy(transform);
  rotation_ = bvTransformedAngle(rotation_, transform);
  const double factor = transform.scale();
  const double mirror = transform.det() < 0.0 ? -1.0 : 1.0;
  scaleFactors_ = {scaleFactors_.x * factor, scaleFactors_.y * factor * mirror,
                   scaleFactors_.z * factor};
  return Bvad::eOk;
}

Bvad::ErrorStatus BvDbBlockReference::dwgOutFields(BvDbDwgFiler& filer) const {
  BvDbEntity::dwgOutFields(filer);
  filer.writeObjectId("block", blockTableRecordId_);
  filer.writePoint("position", position_);
  filer.writeDouble("rotation", rotation_);
  filer.writePoint("scale", BvGePoint3d::kOrigin + scaleFactors_);
  return filer.status();
}

Bvad::ErrorStatus BvDbBlockReference::dwgInFields(BvDbDwgFiler& filer) {
  BvDbEntity::dwgInFields(filer);
  BvGePoint3d scale;
  if (filer.readObjectId("block", blockTableRecordId_, BvDbBlockTableRecord::desc()) &&
      filer.readPoint("position", position_) && filer.readDouble("rotation", rotation_) &&
      filer.readPoint("scale", scale))
    scaleFactors_ = scale - BvGePoint3d::kOrigin;
  return filer.status();
}

Bvad::ErrorStatus BvDbBlockReference::getGripPoints(BvArray<BvGePoint3d>& grips) const {
  assertReadEnabled();
  grips.append(position());
  return Bvad::eOk;
}

void BvDbBlockReference::setGripPoints(const BvArray<BvGePoint3d>& grips) { setPosition(grips[0]); }
