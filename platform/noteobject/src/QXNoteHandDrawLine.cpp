// Free-hand notes: the stroke's points and whether it is closed.
#include <noteobject/QXNoteHandDrawLine.h>

#include "NoteFieldNames.h"
#include "NoteValues.h"

// Stores a stroke as an ordered point list with a closed flag, which the cloud note inherits and
// draws as arcs. Edits through grips replace the list by way of SetPointList, so they pass the
// same finite check as a direct call.
BVRX_DEFINE_MEMBERS(QXNoteHandDrawLine, QXNoteBase)

QXNoteHandDrawLine::QXNoteHandDrawLine() = default;
QXNoteHandDrawLine::~QXNoteHandDrawLine() = default;

void QXNoteHandDrawLine::SetPointList(const BvArray<BvGePoint3d>& points) {
  assertWriteEnabled();
  // One bad coordinate rejects the whole new list and keeps the old one; an empty list passes.
  if (note_values::isFinite(points))
    points_ = points;
}

BvArray<BvGePoint3d> QXNoteHandDrawLine::GetPointList() const {
  assertReadEnabled();
  return points_;
}

void QXNoteHandDrawLine::SetClosed(bool closed) {
  assertWriteEnabled();
  closed_ = closed;
}

bool QXNoteHandDrawLine::IsClosed() const {
  assertReadEnabled();
  return closed_;
}

Bvad::ErrorStatus QXNoteHandDrawLine::transformBy(const BvGeMatrix3d& transform) {
  if (const Bvad::ErrorStatus status = QXNoteBase::transformBy(transform); status != Bvad::eOk)
    return status;
  // Runs only once the base has accepted the matrix for all points, so the loop needs no way to
  // undo a half-moved stroke.
  for (BvGePoint3d& point : points_)
    point.transformBy(transform);
  return Bvad::eOk;
}

bool QXNoteHandDrawLine::StaysFiniteUnder(const BvGeMatrix3d& transform) const {
  if (!QXNoteBase::StaysFiniteUnder(transform))
    return false;
  for (const BvGePoint3d& point : points_)
    if (!note_values::staysFinite(point, transform))
      return false;
  return true;
}

Bvad::ErrorStatus QXNoteHandDrawLine::dwgOutFields(BvDbDwgFiler& filer) const {
  QXNoteBase::dwgOutFields(filer);
  filer.writePoints(note_fields::kPoints, points_);
  filer.writeBool(note_fields::kClosed, closed_);
  return filer.status();
}

Bvad::ErrorStatus QXNoteHandDrawLine::dwgInFields(BvDbDwgFiler& filer) {
  QXNoteBase::dwgInFields(filer);
  // The closed flag is read only if the points were.
  static_cast<void>(filer.readPoints(note_fields::kPoints, points_) &&
                    filer.readBool(note_fields::kClosed, closed_));
  return filer.status();
}

Bvad::ErrorStatus QXNoteHandDrawLine::getGripPoints(BvArray<BvGePoint3d>& grips) const {
  assertReadEnabled();
  // Appends one grip per point in stroke order, after whatever grips already holds.
  for (const BvGePoint3d& point : GetPointList())
    grips.append(point);
  return Bvad::eOk;
}

// Grips map one to one onto points, so the array must hold the full stroke in order; a shorter one
// would shorten the stroke.
void QXNoteHandDrawLine::setGripPoints(const BvArray<BvGePoint3d>& grips) { SetPointList(grips); }
