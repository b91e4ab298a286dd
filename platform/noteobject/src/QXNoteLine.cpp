// Line notes: start and end point.
#include <noteobject/QXNoteLine.h>

#include "NoteFieldNames.h"
#include "NoteValues.h"

// Stores two points and passes both through the base note's transforming, finite check and filing.
// The setters are the way in for callers and for dragged grips, and they drop non-finite points,
// while reading fills the fields directly from the filer. Start comes before end in filing and in
// the grips.
BVRX_DEFINE_MEMBERS(QXNoteLine, QXNoteBase)

QXNoteLine::QXNoteLine() = default;
QXNoteLine::~QXNoteLine() = default;

BvGePoint3d QXNoteLine::GetStartPoint() const {
  assertReadEnabled();
  return startPoint_;
}

void QXNoteLine::SetStartPoint(const BvGePoint3d& point) {
  assertWriteEnabled();
  // A NaN or infinite coordinate leaves the old point in place, and the caller is not told.
  if (note_values::isFinite(point))
    startPoint_ = point;
}

BvGePoint3d QXNoteLine::GetEndPoint() const {
  assertReadEnabled();
  return endPoint_;
}

void QXNoteLine::SetEndPoint(const BvGePoint3d& point) {
  assertWriteEnabled();
  if (note_values::isFinite(point))
    endPoint_ = point;
}

Bvad::ErrorStatus QXNoteLine::transformBy(const BvGeMatrix3d& transform) {
  // The base goes first because it can refuse; returning here leaves both points as they were, so
  // the line is never half moved.
  if (const Bvad::ErrorStatus status = QXNoteBase::transformBy(transform); status != Bvad::eOk)
    return status;
  startPoint_.transformBy(transform);
  endPoint_.transformBy(transform);
  return Bvad::eOk;
}

bool QXNoteLine::StaysFiniteUnder(const BvGeMatrix3d& transform) const {
  return QXNoteBase::StaysFiniteUnder(transform) &&
         note_values::staysFinite(startPoint_, transform) &&
         note_values::staysFinite(endPoint_, transform);
}

Bvad::ErrorStatus QXNoteLine::dwgOutFields(BvDbDwgFiler& filer) const {
  QXNoteBase::dwgOutFields(filer);
  filer.writePoint(note_fields::kStartPoint, startPoint_);
  filer.writePoint(note_fields::kEndPoint, endPoint_);
  return filer.status();
}

Bvad::ErrorStatus QXNoteLine::dwgInFields(BvDbDwgFiler& filer) {
  QXNoteBase::dwgInFields(filer);
  // A failed first read skips the second, leaving endPoint_ unread. The combined result is dropped
  // because callers get the outcome from the filer's status.
  static_cast<void>(filer.readPoint(note_fields::kStartPoint, startPoint_) &&
                    filer.readPoint(note_fields::kEndPoint, endPoint_));
  return filer.status();
}

Bvad::ErrorStatus QXNoteLine::getGripPoints(BvArray<BvGePoint3d>& grips) const {
  assertReadEnabled();
  grips.append(GetStartPoint());
  grips.append(GetEndPoint());
  return Bvad::eOk;
}

void QXNoteLine::setGripPoints(const BvArray<BvGePoint3d>& grips) {
  // Each end is checked by itself: a non-finite start is ignored while a valid end still moves.
  SetStartPoint(grips[0]);
  SetEndPoint(grips[1]);
}
