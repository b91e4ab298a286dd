// Multi-line texts.
#include <bvad/BvDbMText.h>

#include <bvad/BvDbTextStyleTable.h>

#include <ge/BvGeFinite.h>

#include "BvDbMTextLayout.h"
#include "BvGeTransformAngle.h"

#include <algorithm>

// Keeps a multi-line text: its contents, placement and style, plus a layout of runs and strokes
// that callers supply through setLayout. The layout is not worked out from the contents here; it
// is stored, scaled and filed beside them. Setters for sizes and attachment report a bad value by
// status, whereas those for location and rotation quietly ignore one that is not finite. Reading
// repeats the sign checks on the sizes, because it fills the members without going through the
// setters.
BVRX_DEFINE_MEMBERS(BvDbMText, BvDbEntity)

namespace {

// NaN and zero fail the comparison, and infinity fails the second test.
bool isPositive(double value) { return value > 0.0 && bvIsFinite(value); }

}  // namespace

BvGePoint3d BvDbMText::location() const {
  assertReadEnabled();
  return location_;
}

void BvDbMText::setLocation(const BvGePoint3d& location) {
  assertWriteEnabled();
  if (bvIsFinite(location))
    location_ = location;
}

BvString BvDbMText::contents() const {
  assertReadEnabled();
  return contents_;
}

void BvDbMText::setContents(const wchar_t* text) {
  assertWriteEnabled();
  // Null is taken as empty text, since building a string from a null pointer is not allowed.
  contents_ = text != nullptr ? text : L"";
}

double BvDbMText::textHeight() const {
  assertReadEnabled();
  return height_;
}

Bvad::ErrorStatus BvDbMText::setTextHeight(double height) {
  if (!isPositive(height))
    return Bvad::eInvalidInput;
  assertWriteEnabled();
  height_ = height;
  return Bvad::eOk;
}

double BvDbMText::width() const {
  assertReadEnabled();
  return width_;
}

Bvad::ErrorStatus BvDbMText::setWidth(double width) {
  // Unlike the text height, a width of 0 is accepted.
  if (!(width >= 0.0) || !bvIsFinite(width))
    return Bvad::eInvalidInput;
  assertWriteEnabled();
  width_ = width;
  return Bvad::eOk;
}

BvDbMText::AttachmentPoint BvDbMText::attachment() const {
  assertReadEnabled();
  return attachment_;
}

Bvad::ErrorStatus BvDbMText::setAttachment(AttachmentPoint attachment) {
  // An enum can hold a number outside its named values after a cast, so the range is tested. It
  // relies on kTopLeft and kBottomRight being the lowest and highest attachments.
  if (attachment < kTopLeft || attachment > kBottomRight)
    return Bvad::eInvalidInput;
  assertWriteEnabled();
  attachment_ = attachment;
  return Bvad::eOk;
}

double BvDbMText::rotation() const {
  assertReadEnabled();
  return rotation_;
}

void BvDbMText::setRotation(double rotation) {
  assertWriteEnabled();
  if (bvIsFinite(rotation))
    rotation_ = rotation;
}

BvDbObjectId BvDbMText::textStyle() const {
  assertReadEnabled();
  return textStyleId_;
}

void BvDbMText::setTextStyle(BvDbObjectId textStyleId) {
  assertWriteEnabled();
  textStyleId_ = textStyleId;
}

double BvDbMText::lineSpacingFactor() const {
  assertReadEnabled();
  return lineSpacing_;
}

Bvad::ErrorStatus BvDbMText::setLineSpacingFactor(double factor) {
  if (!isPositive(factor))
    return Bvad::eInvalidInput;
  assertWriteEnabled();
  lineSpacing_ = factor;
  return Bvad::eOk;
}

const std::vector<BvDbMTextRun>& BvDbMText::runs() const {
  assertReadEnabled();
  return runs_;
}

const std::vector<BvDbMTextStroke>& BvDbMText::strokes() const {
  assertReadEnabled();
  return strokes_;
}

// Both lists are taken by value and moved in, so a caller that is done with its own can move them
// here and avoid a copy. One bad run or stroke refuses the whole layout, and the old one stays.
Bvad::ErrorStatus BvDbMText::setLayout(std::vector<BvDbMTextRun> runs,
                                       std::vector<BvDbMTextStroke> strokes) {
  if (!std::all_of(runs.begin(), runs.end(), bvMTextRunIsValid) ||
      !std::all_of(strokes.begin(), strokes.end(), bvMTextStrokeIsValid))
    return Bvad::eInvalidInput;
  assertWriteEnabled();
  runs_ = std::move(runs);
  strokes_ = std::move(strokes);
  return Bvad::eOk;
}

Bvad::ErrorStatus BvDbMText::transformBy(const BvGeMatrix3d& transform) {
  if (!(transform.scale() > 0.0))
    return Bvad::eInvalidInput;
  assertWriteEnabled();
  const double factor = transform.scale();
  // These tests come before the first change to a member, so a transform refused here has altered
  // nothing.
  if (!bvStaysFinite(location_, transform) || !bvIsFinite(height_ * factor) ||
      !bvIsFinite(width_ * factor))
    return Bvad::eInvalidInput;
  location_.transformBy(transform);
  // Only the text's own angle turns. The runs and strokes are measured in its frame, so turning
  // them as well would apply the rotation twice.
  rotation_ = bvTransformedAngle(rotation_, transform);
  height_ *= factor;
  width_ *= factor;
  // The layout is in the text's own frame: only its lengths scale.
  for (BvDbMTextRun& run : runs_) {
    // At scale 2, a run at x 10 with height 2.5 moves to x 20 with height 5. Its width factor and
    // oblique angle are a ratio and an angle, so they stay, as does the line spacing factor.
    run.x *= factor;
    run.y *= factor;
    run.height *= factor;
  }
  for (BvDbMTextStroke& stroke : strokes_) {
    stroke.fromX *= factor;
    stroke.fromY *= factor;
    stroke.toX *= factor;
    stroke.toY *= factor;
  }
  return Bvad::eOk;
}

Bvad::ErrorStatus BvDbMText::dwgOutFields(BvDbDwgFiler& filer) const {
  BvDbEntity::dwgOutFields(filer);
  filer.writePoint("location", location_);
  filer.writeString("text", contents_);
  filer.writeDouble("height", height_);
  filer.writeDouble("width", width_);
  filer.writeInt("attachment", attachment_);
  filer.writeDouble("rotation", rotation_);
  filer.writeObjectId("textStyle", textStyleId_);
  filer.writeDouble("lineSpacing", lineSpacing_);
  bvWriteMTextLayout(filer, runs_, strokes_);
  return filer.status();
}

Bvad::ErrorStatus BvDbMText::dwgInFields(BvDbDwgFiler& filer) {
  BvDbEntity::dwgInFields(filer);
  // The filer reads integers as 64 bits, so the value goes through a local and becomes an enum
  // only once its range has been checked.
  std::int64_t attachment = attachment_;
  // The chain stops at the first member that fails, and the layout comes last. The class
  // description passed with the text style names the kind of record the id should refer to.
  if (!(filer.readPoint("location", location_) && filer.readString("text", contents_) &&
        filer.readDouble("height", height_) && filer.readDouble("width", width_) &&
        filer.readInt("attachment", kTopLeft, kBottomRight, attachment) &&
        filer.readDouble("rotation", rotation_) &&
        filer.readObjectId("textStyle", textStyleId_, BvDbTextStyleTableRecord::desc()) &&
        filer.readDouble("lineSpacing", lineSpacing_) && bvReadMTextLayout(filer, runs_, strokes_)))
    return filer.status();
  attachment_ = static_cast<AttachmentPoint>(attachment);
  // At most one of these errors is set, the first that applies. The height test is negated so that
  // NaN is refused as well.
  if (!(height_ > 0.0))
    filer.setError("member 'height' is not positive");
  else if (width_ < 0.0)
    filer.setError("member 'width' is negative");
  else if (!(lineSpacing_ > 0.0))
    filer.setError("member 'lineSpacing' is not positive");
  return filer.status();
}

Bvad::ErrorStatus BvDbMText::getGripPoints(BvArray<BvGePoint3d>& grips) const {
  assertReadEnabled();
  grips.append(location());
  return Bvad::eOk;
}

void BvDbMText::setGripPoints(const BvArray<BvGePoint3d>& grips) { setLocation(grips[0]); }
