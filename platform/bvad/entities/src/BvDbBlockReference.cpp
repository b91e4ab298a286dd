// Block references.
#include <bvad/BvDbBlockReference.h>

#include <bvad/BvDbAttribute.h>
#include <bvad/BvDbBlockTable.h>
#include <bvad/BvDbDatabase.h>
#include <bvad/BvDbHostApplicationServices.h>

#include <db/BvDbInternalAccess.h>
#include <db/BvDbObjectLookup.h>
#include <ge/BvGeFinite.h>

#include "BvGeTransformAngle.h"

#include <algorithm>
#include <cmath>

// Places a block, known by its record's id, with a position, rotation, scale per axis and an
// optional array of columns and rows. Attributes are objects of their own, reached by id:
// dwgInFields keeps the list as read, and attributeIds() narrows it to those the reference owns,
// which transformBy and dwgOutFields then work on. The setters of position, rotation and scale
// keep the old value when given one that is not finite, while setArray returns an error.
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
  // A reference that is in no database yet looks the name up in the working database, so the id it
  // gets belongs to that one.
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
    // Held for the lookup alone: the braces end it before the reference itself is changed.
    const BvDbInternalAccess access(*table);
    // An unknown name returns the table's status and leaves the current block in place.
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

int BvDbBlockReference::columnCount() const {
  assertReadEnabled();
  return columns_;
}

int BvDbBlockReference::rowCount() const {
  assertReadEnabled();
  return rows_;
}

double BvDbBlockReference::columnSpacing() const {
  assertReadEnabled();
  return columnSpacing_;
}

double BvDbBlockReference::rowSpacing() const {
  assertReadEnabled();
  return rowSpacing_;
}

namespace {

bool isArrayCount(std::int64_t count) {
  return count >= 1 && count <= BvDbBlockReference::kLargestArrayCount;
}

}  // namespace

Bvad::ErrorStatus BvDbBlockReference::setArray(int columns, int rows, double columnSpacing,
                                               double rowSpacing) {
  // All four values pass before the first is stored, so the array never changes in part. Spacings
  // may be zero or negative.
  if (!isArrayCount(columns) || !isArrayCount(rows) || !bvIsFinite(columnSpacing) ||
      !bvIsFinite(rowSpacing))
    return Bvad::eInvalidInput;
  assertWriteEnabled();
  columns_ = columns;
  rows_ = rows;
  columnSpacing_ = columnSpacing;
  rowSpacing_ = rowSpacing;
  return Bvad::eOk;
}

std::vector<BvDbObjectId> BvDbBlockReference::attributeIds() const {
  assertReadEnabled();
  std::vector<BvDbObjectId> owned;
  // Without an id the reference can own nothing, and an attribute with a null owner would
  // otherwise match the null id below.
  if (objectId().isNull())
    return owned;
  for (const BvDbObjectId id : attributeIds_) {
    const BvDbObject* attribute = bvdb_internal::objectOf(id);
    // A listed id may lead to no object, to an erased one or to one with another owner; such ids
    // are skipped here but stay in attributeIds_.
    if (attribute != nullptr && !attribute->isErased() && attribute->ownerId() == objectId())
      owned.push_back(id);
  }
  return owned;
}

Bvad::ErrorStatus BvDbBlockReference::transformBy(const BvGeMatrix3d& transform) {
  if (!(transform.scale() > 0.0))
    return Bvad::eInvalidInput;
  assertWriteEnabled();
  // Every scaled value is tested before any is stored, so a refused transform changes neither the
  // reference nor its attributes.
  if (!bvStaysFinite(position_, transform) || !bvIsFinite(scaleFactors_ * transform.scale()) ||
      !bvIsFinite(columnSpacing_ * transform.scale()) ||
      !bvIsFinite(rowSpacing_ * transform.scale()))
    return Bvad::eInvalidInput;
  position_.transformBy(transform);
  rotation_ = bvTransformedAngle(rotation_, transform);
  const double factor = transform.scale();
  // A mirror is kept as a turn plus a negated y factor. Mirrored at the y axis, rotation 0 becomes
  // 180 degrees and y factor 1 becomes -1, which together flip x alone.
  const double mirror = transform.det() < 0.0 ? -1.0 : 1.0;
  scaleFactors_ = {scaleFactors_.x * factor, scaleFactors_.y * factor * mirror,
                   scaleFactors_.z * factor};
  // Array spacings are along the reference's own axes: they scale, and rows follow the mirror.
  columnSpacing_ *= factor;
  rowSpacing_ *= factor * mirror;
  // Attributes have positions of their own and would stay behind if not transformed too. One that
  // cannot be opened for writing is passed over, and their results do not affect the returned
  // status.
  for (const BvDbObjectId id : attributeIds())
    if (BvDbObjectPointer<BvDbAttribute> attribute(id, BvDb::kForWrite); attribute)
      static_cast<void>(attribute->transformBy(transform));
  return Bvad::eOk;
}

Bvad::ErrorStatus BvDbBlockReference::dwgOutFields(BvDbDwgFiler& filer) const {
  BvDbEntity::dwgOutFields(filer);
  filer.writeObjectId("block", blockTableRecordId_);
  filer.writePoint("position", position_);
  filer.writeDouble("rotation", rotation_);
  // The factors are filed as a point, by adding them to the origin; dwgInFields subtracts it
  // again.
  filer.writePoint("scale", BvGePoint3d::kOrigin + scaleFactors_);
  // A single reference with no spacings writes none of the four members. Spacings on a 1 by 1
  // array are still written, so they are not lost.
  if (columns_ != 1 || rows_ != 1 || columnSpacing_ != 0.0 || rowSpacing_ != 0.0) {
    filer.writeInt("columns", columns_);
    filer.writeInt("rows", rows_);
    filer.writeDouble("columnSpacing", columnSpacing_);
    filer.writeDouble("rowSpacing", rowSpacing_);
  }
  if (const std::vector<BvDbObjectId> owned = attributeIds(); !owned.empty())
    filer.writeObjectIds("attributes", owned);
  return filer.status();
}

Bvad::ErrorStatus BvDbBlockReference::dwgInFields(BvDbDwgFiler& filer) {
  BvDbEntity::dwgInFields(filer);
  BvGePoint3d scale;
  // The factors are replaced only once all four members have been read.
  if (filer.readObjectId("block", blockTableRecordId_, BvDbBlockTableRecord::desc()) &&
      filer.readPoint("position", position_) && filer.readDouble("rotation", rotation_) &&
      filer.readPoint("scale", scale))
    scaleFactors_ = scale - BvGePoint3d::kOrigin;
  // Seeded with the current counts because both members are optional. The range given to the
  // reader, up to kLargestArrayCount, lets the 64-bit values be cast back to int.
  std::int64_t columns = columns_;
  std::int64_t rows = rows_;
  if (filer.readOptionalInt("columns", 1, kLargestArrayCount, columns) &&
      filer.readOptionalInt("rows", 1, kLargestArrayCount, rows) &&
      filer.readOptionalDouble("columnSpacing", columnSpacing_) &&
      filer.readOptionalDouble("rowSpacing", rowSpacing_) &&
      filer.readOptionalObjectIds("attributes", attributeIds_, BvDbAttribute::desc())) {
    columns_ = static_cast<int>(columns);
    rows_ = static_cast<int>(rows);
    // Only null ids are an error at this point; whether the reference owns an attribute is decided
    // in attributeIds(), each time it is called.
    if (std::any_of(attributeIds_.begin(), attributeIds_.end(),
                    [](BvDbObjectId id) { return id.isNull(); }))
      filer.setError("member 'attributes' holds the null handle");
  }
  return filer.status();
}

Bvad::ErrorStatus BvDbBlockReference::getGripPoints(BvArray<BvGePoint3d>& grips) const {
  assertReadEnabled();
  grips.append(position());
  return Bvad::eOk;
}

// Needs at least one grip; the first is the position, as in getGripPoints.
void BvDbBlockReference::setGripPoints(const BvArray<BvGePoint3d>& grips) { setPosition(grips[0]); }
