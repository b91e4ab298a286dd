// Single-line texts.
#include <bvad/BvDbText.h>

#include <bvad/BvDbTextStyleTable.h>

#include <ge/BvGeFinite.h>

#include "BvGeTransformAngle.h"

#include <cmath>
#include <numbers>

// Keeps one line of text with its position, size, angles, style and alignment, and refuses values
// that could not be drawn sensibly. Setters that return a status report a bad value, while the
// void ones drop it and keep the former one. dwgOutFields leaves out members that have their
// default, so dwgInFields has to treat those as optional and supply the same defaults. The
// alignment point is kept apart from the position, but transformations and grip edits move both.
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
  // A null pointer gives an empty text.
  text_ = text != nullptr ? text : L"";
}

double BvDbText::height() const {
  assertReadEnabled();
  return height_;
}

Bvad::ErrorStatus BvDbText::setHeight(double height) {
  // The negated comparison refuses NaN as well as zero and negatives; bvIsFinite is left to catch
  // infinity.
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
  // An angle that is not finite is ignored. Any finite one is kept as given, without being reduced
  // to a single turn.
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

namespace {

// The steepest slant a text may have, either way.
constexpr double kLargestOblique = 85.0 * std::numbers::pi / 180.0;

// The limit itself is allowed, about 1.48 radians to either side. setOblique and dwgInFields share
// this test, so a slant that can be set can also be read back.
bool isOblique(double angle) { return bvIsFinite(angle) && std::abs(angle) <= kLargestOblique; }

// Decides whether dwgOutFields writes the alignment members at all.
bool isDefaultAlignment(BvDb::TextHorzMode horizontal, BvDb::TextVertMode vertical) {
  return horizontal == BvDb::kTextLeft && vertical == BvDb::kTextBase;
}

}  // namespace

double BvDbText::widthFactor() const {
  assertReadEnabled();
  return widthFactor_;
}

Bvad::ErrorStatus BvDbText::setWidthFactor(double factor) {
  // Same test as for the height: zero, negatives, NaN and infinity are all refused.
  if (!(factor > 0.0) || !bvIsFinite(factor))
    return Bvad::eInvalidInput;
  assertWriteEnabled();
  widthFactor_ = factor;
  return Bvad::eOk;
}

double BvDbText::oblique() const {
  assertReadEnabled();
  return oblique_;
}

Bvad::ErrorStatus BvDbText::setOblique(double angle) {
  if (!isOblique(angle))
    return Bvad::eInvalidInput;
  assertWriteEnabled();
  oblique_ = angle;
  return Bvad::eOk;
}

BvDb::TextHorzMode BvDbText::horizontalMode() const {
  assertReadEnabled();
  return horizontalMode_;
}

void BvDbText::setHorizontalMode(BvDb::TextHorzMode mode) {
  assertWriteEnabled();
  // An enum can carry a number outside its enumerators after a cast; such a mode is ignored. The
  // test relies on left and fit being the lowest and highest horizontal modes.
  if (mode >= BvDb::kTextLeft && mode <= BvDb::kTextFit)
    horizontalMode_ = mode;
}

BvDb::TextVertMode BvDbText::verticalMode() const {
  assertReadEnabled();
  return verticalMode_;
}

void BvDbText::setVerticalMode(BvDb::TextVertMode mode) {
  assertWriteEnabled();
  // Base and top bound the vertical modes in the same way.
  if (mode >= BvDb::kTextBase && mode <= BvDb::kTextTop)
    verticalMode_ = mode;
}

BvGePoint3d BvDbText::alignmentPoint() const {
  assertReadEnabled();
  return alignmentPoint_;
}

void BvDbText::setAlignmentPoint(const BvGePoint3d& point) {
  assertWriteEnabled();
  if (bvIsFinite(point))
    alignmentPoint_ = point;
}

Bvad::ErrorStatus BvDbText::transformBy(const BvGeMatrix3d& transform) {
  // Refuses a scale that is zero, negative or NaN, since the height is multiplied by it below and
  // has to stay positive.
  if (!(transform.scale() > 0.0))
    return Bvad::eInvalidInput;
  assertWriteEnabled();
  // Every result that might overflow is tested before the first member changes, so a refusal
  // leaves the text whole.
  if (!bvStaysFinite(position_, transform) || !bvStaysFinite(alignmentPoint_, transform) ||
      !bvIsFinite(height_ * transform.scale()))
    return Bvad::eInvalidInput;
  position_.transformBy(transform);
  alignmentPoint_.transformBy(transform);
  // The angle comes back from atan2, so it lies between -pi and pi: a rotation of 3 pi / 2 becomes
  // -pi / 2 even when the transformation only moves the text.
  rotation_ = bvTransformedAngle(rotation_, transform);
  // Height 2.5 under scale 2 becomes 5. The width factor and the slant are left alone.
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
  // The width factor and the slant are written only when they differ from 1 and 0.
  if (widthFactor_ != 1.0)
    filer.writeDouble("widthFactor", widthFactor_);
  if (oblique_ != 0.0)
    filer.writeDouble("oblique", oblique_);
  // The two modes and the point go out together or not at all. With left and base alignment the
  // alignment point is therefore not kept, and reading puts it at the position.
  if (!isDefaultAlignment(horizontalMode_, verticalMode_)) {
    filer.writeInt("horizontalMode", horizontalMode_);
    filer.writeInt("verticalMode", verticalMode_);
    filer.writePoint("alignmentPoint", alignmentPoint_);
  }
  return filer.status();
}

Bvad::ErrorStatus BvDbText::dwgInFields(BvDbDwgFiler& filer) {
  BvDbEntity::dwgInFields(filer);
  // These start at the pair that isDefaultAlignment recognises, for files where the modes were
  // left out. They are 64 bits wide because the filer reads integers that way.
  std::int64_t horizontal = BvDb::kTextLeft;
  std::int64_t vertical = BvDb::kTextBase;
  if (!(filer.readPoint("position", position_) && filer.readString("text", text_) &&
        filer.readDouble("height", height_) && filer.readDouble("rotation", rotation_) &&
        filer.readObjectId("textStyle", textStyleId_, BvDbTextStyleTableRecord::desc()) &&
        filer.readOptionalDouble("widthFactor", widthFactor_) &&
        filer.readOptionalDouble("oblique", oblique_) &&
        filer.readOptionalInt("horizontalMode", BvDb::kTextLeft, BvDb::kTextFit, horizontal) &&
        filer.readOptionalInt("verticalMode", BvDb::kTextBase, BvDb::kTextTop, vertical)))
    return filer.status();
  // The casts come only after the reads above have succeeded with the permitted range of each mode
  // passed to them.
  horizontalMode_ = static_cast<BvDb::TextHorzMode>(horizontal);
  verticalMode_ = static_cast<BvDb::TextVertMode>(vertical);
  // The fallback has to be set after the position is read and before the optional read, which may
  // replace it.
  alignmentPoint_ = position_;
  if (!filer.readOptionalPoint("alignmentPoint", alignmentPoint_))
    return filer.status();
  // Only the first fault found is reported, in the order height, width factor, slant.
  if (!(height_ > 0.0))
    filer.setError("member 'height' is not positive");
  else if (!(widthFactor_ > 0.0))
    filer.setError("member 'widthFactor' is not positive");
  else if (!isOblique(oblique_))
    filer.setError("member 'oblique' is beyond 85 degrees");
  return filer.status();
}

Bvad::ErrorStatus BvDbText::getGripPoints(BvArray<BvGePoint3d>& grips) const {
  assertReadEnabled();
  grips.append(position());
  return Bvad::eOk;
}

void BvDbText::setGripPoints(const BvArray<BvGePoint3d>& grips) {
  // The alignment point goes along with the position.
  const BvGeVector3d offset = grips[0] - position();
  // The offset had to be taken before this call, or it would be zero. With position (1, 1),
  // alignment point (3, 1) and a grip at (2, 5), the offset is (1, 4) and the alignment point goes
  // to (4, 5).
  setPosition(grips[0]);
  setAlignmentPoint(alignmentPoint() + offset);
}
