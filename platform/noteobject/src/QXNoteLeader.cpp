// Leader notes: a text note with the point its leader line starts at.
#include <noteobject/QXNoteLeader.h>

#include "NoteFieldNames.h"
#include "NoteValues.h"

#include <cmath>

// Adds a leader point to the text note and carries it through the same steps as the inherited text
// position. Transforming, the finite check and filing run the text note's version first and then
// handle leaderPoint_. Grips are listed afresh, text position first. IsTextInRight combines this
// point with the inherited position and rotation.
BVRX_DEFINE_MEMBERS(QXNoteLeader, QXNoteText)

QXNoteLeader::QXNoteLeader() = default;
QXNoteLeader::~QXNoteLeader() = default;

BvGePoint3d QXNoteLeader::GetLeaderPoint() const {
  assertReadEnabled();
  return leaderPoint_;
}

void QXNoteLeader::SetLeaderPoint(const BvGePoint3d& point) {
  assertWriteEnabled();
  if (note_values::isFinite(point))
    leaderPoint_ = point;
}

bool QXNoteLeader::IsTextInRight() const {
  // Projects the way from leader point to text onto the text's own direction, so the side follows
  // the rotation. A leader point at (2,0) and text at (5,0) give 3 at rotation 0, hence true, but
  // -3 at half a turn. Zero counts as right.
  const BvGeVector3d toText = GetTextPosition() - GetLeaderPoint();
  const double rotation = GetRotation();
  return toText.x * std::cos(rotation) + toText.y * std::sin(rotation) >= 0.0;
}

Bvad::ErrorStatus QXNoteLeader::transformBy(const BvGeMatrix3d& transform) {
  if (const Bvad::ErrorStatus status = QXNoteText::transformBy(transform); status != Bvad::eOk)
    return status;
  leaderPoint_.transformBy(transform);
  return Bvad::eOk;
}

bool QXNoteLeader::StaysFiniteUnder(const BvGeMatrix3d& transform) const {
  return QXNoteText::StaysFiniteUnder(transform) &&
         note_values::staysFinite(leaderPoint_, transform);
}

Bvad::ErrorStatus QXNoteLeader::dwgOutFields(BvDbDwgFiler& filer) const {
  QXNoteText::dwgOutFields(filer);
  filer.writePoint(note_fields::kLeaderPoint, leaderPoint_);
  return filer.status();
}

Bvad::ErrorStatus QXNoteLeader::dwgInFields(BvDbDwgFiler& filer) {
  QXNoteText::dwgInFields(filer);
  static_cast<void>(filer.readPoint(note_fields::kLeaderPoint, leaderPoint_));
  return filer.status();
}

Bvad::ErrorStatus QXNoteLeader::getGripPoints(BvArray<BvGePoint3d>& grips) const {
  assertReadEnabled();
  grips.append(GetTextPosition());
  grips.append(GetLeaderPoint());
  return Bvad::eOk;
}

void QXNoteLeader::setGripPoints(const BvArray<BvGePoint3d>& grips) {
  // Indexes follow getGripPoints, so the array must hold both points.
  SetTextPosition(grips[0]);
  SetLeaderPoint(grips[1]);
}
