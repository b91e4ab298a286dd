// Rectangle notes: two corners and a rotation.
#include <noteobject/QXNoteRect.h>

#include "NoteFieldNames.h"
#include "NoteTransform.h"
#include "NoteValues.h"

#include <cassert>

// Describes a rectangle by two opposite corners and the direction of its sides, so neither the
// corners nor the rotation fixes the shape alone. Transforming therefore updates all three values,
// and filing stores them together. The grips are the two stored corners, and dragging them goes
// through SetPoint, which leaves the rotation unchanged.
BVRX_DEFINE_MEMBERS(QXNoteRect, QXNoteBase)

QXNoteRect::QXNoteRect() = default;
QXNoteRect::~QXNoteRect() = default;

void QXNoteRect::SetPoint(const BvGePoint3d& first, const BvGePoint3d& second) {
  assertWriteEnabled();
  // Both corners are taken or neither, so one bad value cannot pair a new corner with an old one.
  if (!note_values::isFinite(first) || !note_values::isFinite(second))
    return;
  point1_ = first;
  point2_ = second;
}

void QXNoteRect::GetPoint(BvGePoint3d* first, BvGePoint3d* second) const {
  // The assertion stops debug builds on a null pointer; with NDEBUG defined, the tests below skip
  // that corner and still fill the other.
  assert(first != nullptr && second != nullptr &&
         "QXNoteRect::GetPoint needs both corners to fill");
  assertReadEnabled();
  if (first != nullptr)
    *first = point1_;
  if (second != nullptr)
    *second = point2_;
}

double QXNoteRect::GetRotation() const {
  assertReadEnabled();
  return rotation_;
}

void QXNoteRect::SetRotation(double rotation) {
  assertWriteEnabled();
  if (note_values::isFinite(rotation))
    rotation_ = rotation;
}

Bvad::ErrorStatus QXNoteRect::transformBy(const BvGeMatrix3d& transform) {
  if (const Bvad::ErrorStatus status = QXNoteBase::transformBy(transform); status != Bvad::eOk)
    return status;
  point1_.transformBy(transform);
  point2_.transformBy(transform);
  // The angle has to follow the corners. Corners (0,0) and (4,2) at rotation 0 make a 4 by 2 box;
  // a quarter turn moves the second to (-2,4), and only with the angle turned as well is the box
  // still 4 by 2.
  rotation_ = note_transform::transformedAngle(rotation_, transform);
  return Bvad::eOk;
}

bool QXNoteRect::StaysFiniteUnder(const BvGeMatrix3d& transform) const {
  return QXNoteBase::StaysFiniteUnder(transform) && note_values::staysFinite(point1_, transform) &&
         note_values::staysFinite(point2_, transform);
}

Bvad::ErrorStatus QXNoteRect::dwgOutFields(BvDbDwgFiler& filer) const {
  QXNoteBase::dwgOutFields(filer);
  filer.writePoint(note_fields::kPoint1, point1_);
  filer.writePoint(note_fields::kPoint2, point2_);
  filer.writeDouble(note_fields::kRotation, rotation_);
  return filer.status();
}

Bvad::ErrorStatus QXNoteRect::dwgInFields(BvDbDwgFiler& filer) {
  QXNoteBase::dwgInFields(filer);
  static_cast<void>(filer.readPoint(note_fields::kPoint1, point1_) &&
                    filer.readPoint(note_fields::kPoint2, point2_) &&
                    filer.readDouble(note_fields::kRotation, rotation_));
  return filer.status();
}

Bvad::ErrorStatus QXNoteRect::getGripPoints(BvArray<BvGePoint3d>& grips) const {
  assertReadEnabled();
  BvGePoint3d first;
  BvGePoint3d second;
  GetPoint(&first, &second);
  grips.append(first);
  grips.append(second);
  return Bvad::eOk;
}

// Needs two grips, in the order getGripPoints appends them.
void QXNoteRect::setGripPoints(const BvArray<BvGePoint3d>& grips) { SetPoint(grips[0], grips[1]); }
