// Arrow notes: a line note with the size of its head.
#include <noteobject/QXNoteArrow.h>

#include "NoteFieldNames.h"
#include "NoteValues.h"

// Extends the line note by one number, the head size. Transforming, checking and filing each run
// the line's version first and then treat the head size, while drawing replaces the line's
// version.
BVRX_DEFINE_MEMBERS(QXNoteArrow, QXNoteLine)

QXNoteArrow::QXNoteArrow() = default;
QXNoteArrow::~QXNoteArrow() = default;

double QXNoteArrow::GetArrowSize() const {
  assertReadEnabled();
  return arrowSize_;
}

void QXNoteArrow::SetArrowSize(double arrowSize) {
  assertWriteEnabled();
  // NaN and infinity are dropped silently and the old size stays; zero and negative sizes are
  // accepted.
  if (note_values::isFinite(arrowSize))
    arrowSize_ = arrowSize;
}

Bvad::ErrorStatus QXNoteArrow::transformBy(const BvGeMatrix3d& transform) {
  if (const Bvad::ErrorStatus status = QXNoteLine::transformBy(transform); status != Bvad::eOk)
    return status;
  // StaysFiniteUnder tests this same product, so change both together. A size of 2.5 under scale 4
  // becomes 10.
  arrowSize_ *= transform.scale();
  return Bvad::eOk;
}

bool QXNoteArrow::StaysFiniteUnder(const BvGeMatrix3d& transform) const {
  return QXNoteLine::StaysFiniteUnder(transform) &&
         note_values::isFinite(arrowSize_ * transform.scale());
}

Bvad::ErrorStatus QXNoteArrow::dwgOutFields(BvDbDwgFiler& filer) const {
  QXNoteLine::dwgOutFields(filer);
  filer.writeDouble(note_fields::kArrowSize, arrowSize_);
  return filer.status();
}

Bvad::ErrorStatus QXNoteArrow::dwgInFields(BvDbDwgFiler& filer) {
  QXNoteLine::dwgInFields(filer);
  static_cast<void>(filer.readDouble(note_fields::kArrowSize, arrowSize_));
  return filer.status();
}
