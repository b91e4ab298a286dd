// The properties every note shares, its note layer, and their filing.
#include <noteobject/QXNoteBase.h>

#include <noteobject/NoteLayer.h>

#include <bvad/BvDbOpen.h>
#include <bvad/BvDbTextStyleTable.h>

#include "NoteFieldNames.h"
#include "NoteFiling.h"
#include "NoteModuleVersion.h"
#include "NoteTransform.h"
#include "NoteValues.h"

// Keeps the properties common to the note classes, guards access to them and files them by name.
// Stored properties are read after assertReadEnabled and changed after assertWriteEnabled. Numbers
// that could become infinite or NaN are checked before they are stored, by the setters and by
// transformBy alike. The version status is not stored but worked out from the note's own version
// and that of the running module.
BVRX_DEFINE_MEMBERS(QXNoteBase, BvDbEntity)

namespace {

// The null id, or the id of a text style record. A notify open is always granted, so the
// check works whoever has the record open.
bool isTextStyleOrNull(BvDbObjectId id) {
  // Null counts as valid, so a caller can clear the note's text style.
  if (id.isNull())
    return true;
  BvDbObjectPointer<BvDbTextStyleTableRecord> record(id, BvDb::kForNotify);
  return record.isOpen();
}

}  // namespace

QXNoteBase::QXNoteBase() = default;
QXNoteBase::~QXNoteBase() = default;

BvString QXNoteBase::GetID() const {
  assertReadEnabled();
  return id_;
}

void QXNoteBase::SetID(const BvString& id) {
  assertWriteEnabled();
  id_ = id;
}

std::int64_t QXNoteBase::GetUserID() const {
  assertReadEnabled();
  return userId_;
}

void QXNoteBase::SetUserID(std::int64_t userId) {
  assertWriteEnabled();
  userId_ = userId;
}

std::uint16_t QXNoteBase::GetTextColorIndex() const {
  assertReadEnabled();
  return textColorIndex_;
}

void QXNoteBase::SetTextColorIndex(std::uint16_t colorIndex) {
  assertWriteEnabled();
  textColorIndex_ = colorIndex;
}

std::uint16_t QXNoteBase::GetHatchColorIndex() const {
  assertReadEnabled();
  return hatchColorIndex_;
}

void QXNoteBase::SetHatchColorIndex(std::uint16_t colorIndex) {
  assertWriteEnabled();
  hatchColorIndex_ = colorIndex;
}

double QXNoteBase::GetTextSize() const {
  assertReadEnabled();
  return textSize_;
}

void QXNoteBase::SetTextSize(double textSize) {
  assertWriteEnabled();
  // NaN and infinity are ignored without a report and the old size stays; zero and negative sizes
  // are stored.
  if (note_values::isFinite(textSize))
    textSize_ = textSize;
}

double QXNoteBase::GetLineWeight() const {
  assertReadEnabled();
  return lineWeight_;
}

void QXNoteBase::SetLineWeight(double lineWeight) {
  assertWriteEnabled();
  if (note_values::isFinite(lineWeight))
    lineWeight_ = lineWeight;
}

// Differs from SetLineWeight in more than the capital: it reports bad input and also refuses
// negative weights. For -1.0 it returns eInvalidInput and changes nothing, whereas SetLineWeight
// would store the value.
Bvad::ErrorStatus QXNoteBase::setLineWeight(double lineWeight) {
  if (!note_values::isFinite(lineWeight) || lineWeight < 0.0)
    return Bvad::eInvalidInput;
  SetLineWeight(lineWeight);
  return Bvad::eOk;
}

bool QXNoteBase::IsDrawBackgroud() const {
  assertReadEnabled();
  return drawBackground_;
}

void QXNoteBase::SetDrawBackgroud(bool drawBackground) {
  assertWriteEnabled();
  drawBackground_ = drawBackground;
}

BvDbObjectId QXNoteBase::GetTextStyle() const {
  assertReadEnabled();
  return textStyleId_;
}

Bvad::ErrorStatus QXNoteBase::SetTextStyle(BvDbObjectId textStyleId) {
  // Tested before assertWriteEnabled, so a refused id leaves the note and its present style
  // untouched.
  if (!isTextStyleOrNull(textStyleId))
    return Bvad::eInvalidInput;
  assertWriteEnabled();
  textStyleId_ = textStyleId;
  return Bvad::eOk;
}

int QXNoteBase::GetVersionInJson() const {
  assertReadEnabled();
  return versionInJson_;
}

void QXNoteBase::SetVersionInJson(int version) {
  assertWriteEnabled();
  versionInJson_ = version;
}

int QXNoteBase::GetObjectVersion() const { return note_version::moduleVersion(); }

EVersionStatus QXNoteBase::GetVersionStatus() const {
  // The module's version is never below the base version: a note of the base version needs
  // no look at it.
  const int version = GetVersionInJson();
  // With a module version of 2, a note of version 3 needs a newer module, while one of version 2
  // is current.
  return version > note_version::kBaseVersion && version > GetObjectVersion()
             ? kVersionStatusNeedsNewerModule
             : kVersionStatusCurrent;
}

Bvad::ErrorStatus QXNoteBase::transformBy(const BvGeMatrix3d& transform) {
  if (!note_transform::isUsable(transform))
    return Bvad::eInvalidInput;
  assertWriteEnabled();
  // Checked on the whole note before any class changes its part.
  if (!StaysFiniteUnder(transform))
    return Bvad::eInvalidInput;
  // The text size follows the drawing's scale: 2.5 under a scale of 2 becomes 5. The line weight
  // is left as it is.
  textSize_ *= transform.scale();
  return Bvad::eOk;
}

// Tests the product, because two finite factors can still overflow: 1e200 times 1e200 is infinite
// in a double.
bool QXNoteBase::StaysFiniteUnder(const BvGeMatrix3d& transform) const {
  return note_values::isFinite(textSize_ * transform.scale());
}

// Where the note layer exists, it replaces whatever layer the note had before it was appended.
void QXNoteBase::appendedToDatabase() {
  // A database without the note layer keeps the layer the host gave.
  static_cast<void>(setLayer(kQXNoteLayerName));
}

Bvad::ErrorStatus QXNoteBase::dwgOutFields(BvDbDwgFiler& filer) const {
  using namespace note_fields;
  // The result is not tested here, because filer.status() at the end is what the caller gets.
  BvDbEntity::dwgOutFields(filer);
  filer.writeString(kId, id_);
  filer.writeInt(kUserId, userId_);
  filer.writeInt(kTextColorIndex, textColorIndex_);
  filer.writeInt(kHatchColorIndex, hatchColorIndex_);
  filer.writeDouble(kTextSize, textSize_);
  filer.writeDouble(kLineWeight, lineWeight_);
  filer.writeBool(kDrawBackground, drawBackground_);
  filer.writeObjectId(kTextStyle, textStyleId_);
  filer.writeInt(kVersionInJson, versionInJson_);
  // This value and the status after it depend on the module that writes: a note of version 3 is
  // filed as needing a newer module by version 2, but as current by version 3. dwgInFields
  // therefore skips both.
  filer.writeInt(kObjectVersion, GetObjectVersion());
  filer.writeInt(kVersionStatus, GetVersionStatus());
  return filer.status();
}

Bvad::ErrorStatus QXNoteBase::dwgInFields(BvDbDwgFiler& filer) {
  using namespace note_fields;
  BvDbEntity::dwgInFields(filer);
  // The chain stops at the first read that fails. Fields before it already hold the new values,
  // those after it keep their old ones, and the failure reaches the caller through filer.status().
  // A colour index of 70000 does not fit 16 bits, so it fails and leaves the member unchanged.
  static_cast<void>(
      filer.readString(kId, id_) && filer.readInt(kUserId, userId_) &&
      note_filing::readUInt16(filer, kTextColorIndex, textColorIndex_) &&
      note_filing::readUInt16(filer, kHatchColorIndex, hatchColorIndex_) &&
      filer.readDouble(kTextSize, textSize_) && filer.readDouble(kLineWeight, lineWeight_) &&
      filer.readBool(kDrawBackground, drawBackground_) &&
      filer.readObjectId(kTextStyle, textStyleId_, BvDbTextStyleTableRecord::desc()) &&
      note_filing::readInt32(filer, kVersionInJson, versionInJson_));
  return filer.status();
}
