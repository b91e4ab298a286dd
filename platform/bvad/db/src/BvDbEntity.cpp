// Entities: layer, colour, linetype and visibility.
#include <bvad/BvDbEntity.h>

#include <bvad/BvDbDatabase.h>
#include <bvad/BvDbHostApplicationServices.h>
#include <bvad/BvDbLayerTable.h>
#include <bvad/BvDbLinetypeTable.h>

#include <db/BvDbEntityAccess.h>
#include <db/BvDbEntityDefaults.h>
#include <db/BvDbInternalAccess.h>
#include <db/BvDbNames.h>
#include <db/BvDbObjectLookup.h>
#include <db/BvDbSymbolTableAccess.h>
#include <db/BvDbSymbolTableRecordAccess.h>

#include "BvDbUndoHistory.h"

#include <cmath>

BVRX_DEFINE_MEMBERS(BvDbEntity, BvDbObject)

namespace {

BvDbDatabase* lookupDatabase(const BvDbEntity& entity) {
  return entity.database() != nullptr ? entity.database()
                                      : bvdbHostApplicationServices()->workingDatabase();
}

BvString recordName(BvDbObjectId id) {
  const auto* record = bvdb_internal::objectAs<BvDbSymbolTableRecord>(id);
  if (record == nullptr)
    return {};
  const BvDbInternalAccess access(*record);
  return record->getName();
}

// A record id an entity may refer to: a live record of that class, in the entity's database
// when it has one.
bool isUsableRecord(const BvDbEntity& entity, BvDbObjectId id, const BvRxClass* recordClass) {
  const BvDbObject* record = bvdb_internal::objectOf(id);
  return record != nullptr && record->isKindOf(recordClass) && !record->isErased() &&
         (entity.database() == nullptr || record->database() == entity.database());
}

}  // namespace

void bvdb_internal::setEntityDefaults(BvDbEntity& entity, BvDbDatabase& database) {
  // Ids of another database are replaced by the records of the same name in this one. The
  // fallback record is looked up by name only when it is needed.
  using FallbackId = BvDbObjectId (BvDbDatabase::*)() const;
  const auto sameNameIn = [&database](BvDbObjectId id, BvDbObjectId tableId, FallbackId fallback) {
    if (!id.isNull() && id.database() == &database && !id.isErased())
      return id;
    const auto* record = objectAs<BvDbSymbolTableRecord>(id);
    const auto* table = objectAs<BvDbSymbolTable>(tableId);
    if (record == nullptr || table == nullptr)
      return (database.*fallback)();
    const BvString& name = BvDbSymbolTableRecordAccess::name(*record);
    for (const BvDbObjectId candidate : BvDbSymbolTableAccess::records(*table)) {
      const auto* other = objectAs<BvDbSymbolTableRecord>(candidate);
      if (other != nullptr && !other->isErased() &&
          bvdbNamesEqual(BvDbSymbolTableRecordAccess::name(*other), name))
        return candidate;
    }
    return (database.*fallback)();
  };
  BvDbObjectId& layerId = BvDbEntityAccess::layerId(entity);
  layerId = sameNameIn(layerId, database.layerTableId(), &BvDbDatabase::layerZeroId);
  BvDbObjectId& linetypeId = BvDbEntityAccess::linetypeId(entity);
  linetypeId = sameNameIn(linetypeId, database.linetypeTableId(), &BvDbDatabase::byLayerLinetypeId);
}

BvString BvDbEntity::layer() const {
  assertReadEnabled();
  return recordName(layerId_);
}

BvDbObjectId BvDbEntity::layerId() const {
  assertReadEnabled();
  return layerId_;
}

Bvad::ErrorStatus BvDbEntity::setLayer(const wchar_t* name, bool doSubents) {
  const BvDbDatabase* database = lookupDatabase(*this);
  if (database == nullptr)
    return Bvad::eNoDatabase;
  const BvDbObjectId id = bvdb_internal::recordNamed(database->layerTableId(), name);
  return id.isNull() ? Bvad::eKeyNotFound : setLayer(id, doSubents);
}

Bvad::ErrorStatus BvDbEntity::setLayer(BvDbObjectId layerId, bool) {
  if (!isUsableRecord(*this, layerId, BvDbLayerTableRecord::desc()))
    return Bvad::eInvalidInput;
  assertWriteEnabled();
  layerId_ = layerId;
  return Bvad::eOk;
}

std::uint16_t BvDbEntity::colorIndex() const {
  assertReadEnabled();
  return colorIndex_;
}

Bvad::ErrorStatus BvDbEntity::setColorIndex(std::uint16_t colorIndex, bool) {
  if (colorIndex > BvDb::kColorByLayer)
    return Bvad::eInvalidInput;
  assertWriteEnabled();
  colorIndex_ = colorIndex;
  return Bvad::eOk;
}

std::optional<std::uint32_t> BvDbEntity::trueColor() const {
  assertReadEnabled();
  return trueColor_;
}

Bvad::ErrorStatus BvDbEntity::setTrueColor(std::optional<std::uint32_t> rgb) {
  if (rgb && *rgb > BvDb::kLargestTrueColor)
    return Bvad::eInvalidInput;
  assertWriteEnabled();
  trueColor_ = rgb;
  return Bvad::eOk;
}

double BvDbEntity::linetypeScale() const {
  assertReadEnabled();
  return linetypeScale_;
}

Bvad::ErrorStatus BvDbEntity::setLinetypeScale(double scale) {
  if (!(scale > 0.0) || !std::isfinite(scale))
    return Bvad::eInvalidInput;
  assertWriteEnabled();
  linetypeScale_ = scale;
  return Bvad::eOk;
}

BvDb::LineWeight BvDbEntity::lineWeight() const {
  assertReadEnabled();
  return lineWeight_;
}

Bvad::ErrorStatus BvDbEntity::setLineWeight(BvDb::LineWeight weight) {
  if (weight < BvDb::kLnWtByLwDefault || weight > BvDb::kLnWtLargest)
    return Bvad::eInvalidInput;
  assertWriteEnabled();
  lineWeight_ = weight;
  return Bvad::eOk;
}

BvString BvDbEntity::linetype() const {
  assertReadEnabled();
  return recordName(linetypeId_);
}

BvDbObjectId BvDbEntity::linetypeId() const {
  assertReadEnabled();
  return linetypeId_;
}

Bvad::ErrorStatus BvDbEntity::setLinetype(const wchar_t* name, bool doSubents) {
  const BvDbDatabase* database = lookupDatabase(*this);
  if (database == nullptr)
    return Bvad::eNoDatabase;
  const BvDbObjectId id = bvdb_internal::recordNamed(database->linetypeTableId(), name);
  return id.isNull() ? Bvad::eKeyNotFound : setLinetype(id, doSubents);
}

Bvad::ErrorStatus BvDbEntity::setLinetype(BvDbObjectId linetypeId, bool) {
  if (!isUsableRecord(*this, linetypeId, BvDbLinetypeTableRecord::desc()))
    return Bvad::eInvalidInput;
  assertWriteEnabled();
  linetypeId_ = linetypeId;
  return Bvad::eOk;
}

BvDb::Visibility BvDbEntity::visibility() const {
  assertReadEnabled();
  return visibility_;
}

Bvad::ErrorStatus BvDbEntity::setVisibility(BvDb::Visibility visibility, bool) {
  if (visibility != BvDb::kVisible && visibility != BvDb::kInvisible)
    return Bvad::eInvalidInput;
  // Its undo keeps the two values, not the filed state.
  assertWriteEnabled(false);
  if (visibility != visibility_ && isWriteEnabled()) {
    if (BvDbUndoHistory* history = bvdb_internal::undoHistoryOf(*this))
      history->recordVisibilityChanged(*this, visibility_, visibility);
  }
  visibility_ = visibility;
  return Bvad::eOk;
}

Bvad::ErrorStatus BvDbEntity::transformBy(const BvGeMatrix3d&) { return Bvad::eNotApplicable; }

Bvad::ErrorStatus BvDbEntity::setLineWeight(double) {
  assertReadEnabled();
  return Bvad::eNotApplicable;
}

Bvad::ErrorStatus BvDbEntity::getGripPoints(BvArray<BvGePoint3d>&) const {
  assertReadEnabled();
  return Bvad::eOk;
}

Bvad::ErrorStatus BvDbEntity::moveGripPointsAt(const BvArray<int>& indices,
                                               const BvGeVector3d& offset) {
  assertWriteEnabled();
  BvArray<BvGePoint3d> grips;
  if (const Bvad::ErrorStatus status = getGripPoints(grips); status != Bvad::eOk)
    return status;
  for (const int index : indices)
    if (index < 0 || index >= grips.length())
      return Bvad::eInvalidIndex;
  for (const int index : indices)
    grips[index] = grips[index] + offset;
  setGripPoints(grips);
  return Bvad::eOk;
}

void BvDbEntity::setGripPoints(const BvArray<BvGePoint3d>&) {}

Bvad::ErrorStatus BvDbEntity::dwgOutFields(BvDbDwgFiler& filer) const {
  BvDbObject::dwgOutFields(filer);
  filer.writeObjectId("layer", layerId_);
  filer.writeObjectId("linetype", linetypeId_);
  filer.writeInt("color", colorIndex_);
  filer.writeBool("visible", visibility_ == BvDb::kVisible);
  if (trueColor_)
    filer.writeInt("trueColor", *trueColor_);
  if (linetypeScale_ != 1.0)
    filer.writeDouble("linetypeScale", linetypeScale_);
  if (lineWeight_ != BvDb::kLnWtByLayer)
    filer.writeInt("weight", lineWeight_);
  return filer.status();
}

Bvad::ErrorStatus BvDbEntity::dwgInFields(BvDbDwgFiler& filer) {
  BvDbObject::dwgInFields(filer);
  std::int64_t color = colorIndex_;
  bool visible = true;
  std::int64_t trueColor = -1;
  std::int64_t lineWeight = lineWeight_;
  if (filer.readObjectId("layer", layerId_, BvDbLayerTableRecord::desc()) &&
      filer.readObjectId("linetype", linetypeId_, BvDbLinetypeTableRecord::desc()) &&
      filer.readInt("color", 0, BvDb::kColorByLayer, color) && filer.readBool("visible", visible) &&
      filer.readOptionalInt("trueColor", 0, BvDb::kLargestTrueColor, trueColor) &&
      filer.readOptionalDouble("linetypeScale", linetypeScale_) &&
      filer.readOptionalInt("weight", BvDb::kLnWtByLwDefault, BvDb::kLnWtLargest, lineWeight)) {
    colorIndex_ = static_cast<std::uint16_t>(color);
    visibility_ = visible ? BvDb::kVisible : BvDb::kInvisible;
    if (trueColor >= 0)
      trueColor_ = static_cast<std::uint32_t>(trueColor);
    lineWeight_ = static_cast<BvDb::LineWeight>(lineWeight);
    if (!(linetypeScale_ > 0.0))
      filer.setError("member 'linetypeScale' is not positive");
  }
  return filer.status();
}
