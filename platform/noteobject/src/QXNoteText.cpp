// Text notes: text, position and rotation.
#include <noteobject/QXNoteText.h>

#include "NoteFieldNames.h"
#include "NoteTransform.h"
#include "NoteValues.h"

// Holds a string with its position and rotation, and serves as the base of the leader note, which
// calls these overrides before adding its own point. Position and rotation change together under a
// transform and are filed after the text. Setters filter non-finite numbers, while the string is
// stored as given.
BVRX_DEFINE_MEMBERS(QXNoteText, QXNoteBase)

QXNoteText::QXNoteText() = default;
QXNoteText::~QXNoteText() = default;

BvString QXNoteText::GetText() const {
  assertReadEnabled();
  return text_;
}

void QXNoteText::SetText(const BvString& text) {
  assertWriteEnabled();
  // Empty text is accepted; NoteDraw::drawText draws nothing for it, not even a background.
  text_ = text;
}

BvGePoint3d QXNoteText::GetTextPosition() const {
  assertReadEnabled();
  return textPosition_;
}

void QXNoteText::SetTextPosition(const BvGePoint3d& position) {
  assertWriteEnabled();
  if (note_values::isFinite(position))
    textPosition_ = position;
}

double QXNoteText::GetRotation() const {
  assertReadEnabled();
  return rotation_;
}

void QXNoteText::SetRotation(double rotation) {
  assertWriteEnabled();
  // Rejecting NaN and infinity keeps the cosine and sine taken from this angle meaningful, for
  // instance in the leader's side test.
  if (note_values::isFinite(rotation))
    rotation_ = rotation;
}

Bvad::ErrorStatus QXNoteText::transformBy(const BvGeMatrix3d& transform) {
  if (const Bvad::ErrorStatus status = QXNoteBase::transformBy(transform); status != Bvad::eOk)
    return status;
  textPosition_.transformBy(transform);
  // Reached only when the base accepted the transform, so position and angle change together or
  // not at all.
  rotation_ = note_transform::transformedAngle(rotation_, transform);
  return Bvad::eOk;
}

bool QXNoteText::StaysFiniteUnder(const BvGeMatrix3d& transform) const {
  // Checks the position only; the rotation is not part of this test.
  return QXNoteBase::StaysFiniteUnder(transform) &&
         note_values::staysFinite(textPosition_, transform);
}

Bvad::ErrorStatus QXNoteText::dwgOutFields(BvDbDwgFiler& filer) const {
  QXNoteBase::dwgOutFields(filer);
  filer.writeString(note_fields::kText, text_);
  filer.writePoint(note_fields::kTextPosition, textPosition_);
  filer.writeDouble(note_fields::kRotation, rotation_);
  return filer.status();
}

Bvad::ErrorStatus QXNoteText::dwgInFields(BvDbDwgFiler& filer) {
  QXNoteBase::dwgInFields(filer);
  // Reads in the order dwgOutFields writes and stops at the first failure, so later fields keep
  // their earlier values.
  static_cast<void>(filer.readString(note_fields::kText, text_) &&
                    filer.readPoint(note_fields::kTextPosition, textPosition_) &&
                    filer.readDouble(note_fields::kRotation, rotation_));
  return filer.status();
}

Bvad::ErrorStatus QXNoteText::getGripPoints(BvArray<BvGePoint3d>& grips) const {
  assertReadEnabled();
  grips.append(GetTextPosition());
  return Bvad::eOk;
}

// Uses the first grip only. The leader note overrides this to place its second point too.
void QXNoteText::setGripPoints(const BvArray<BvGePoint3d>& grips) { SetTextPosition(grips[0]); }
