// Picture notes: a marker position and picture files with their comments.
#include <noteobject/QXNotePictrue.h>

#include "NoteFieldNames.h"
#include "NoteFiling.h"
#include "NoteValues.h"

// Keeps picture paths and their comments in two parallel lists, with one position for the whole
// note. AddFile grows both lists together, and reading compares their lengths again, since filed
// data did not come through AddFile. Only the position takes part in transforming, the finite
// check and the grip.
BVRX_DEFINE_MEMBERS(QXNotePictrue, QXNoteBase)

QXNotePictrue::QXNotePictrue() = default;
QXNotePictrue::~QXNotePictrue() = default;

void QXNotePictrue::AddFile(const BvString& path, const BvString& comment) {
  assertWriteEnabled();
  // Entry i of files_ belongs to entry i of comments_, so both lists must grow in the same call. A
  // picture without a comment still needs an entry, which may be empty; repeated paths are kept.
  files_.append(path);
  comments_.append(comment);
}

BvArray<BvString> QXNotePictrue::GetAllFile() const {
  assertReadEnabled();
  return files_;
}

BvArray<BvString> QXNotePictrue::GetAllComments() const {
  assertReadEnabled();
  return comments_;
}

BvGePoint3d QXNotePictrue::GetPosition() const {
  assertReadEnabled();
  return position_;
}

void QXNotePictrue::SetPosition(const BvGePoint3d& position) {
  assertWriteEnabled();
  if (note_values::isFinite(position))
    position_ = position;
}

Bvad::ErrorStatus QXNotePictrue::transformBy(const BvGeMatrix3d& transform) {
  if (const Bvad::ErrorStatus status = QXNoteBase::transformBy(transform); status != Bvad::eOk)
    return status;
  position_.transformBy(transform);
  return Bvad::eOk;
}

bool QXNotePictrue::StaysFiniteUnder(const BvGeMatrix3d& transform) const {
  return QXNoteBase::StaysFiniteUnder(transform) && note_values::staysFinite(position_, transform);
}

Bvad::ErrorStatus QXNotePictrue::dwgOutFields(BvDbDwgFiler& filer) const {
  QXNoteBase::dwgOutFields(filer);
  filer.writeStrings(note_fields::kFiles, files_);
  filer.writeStrings(note_fields::kComments, comments_);
  filer.writePoint(note_fields::kPosition, position_);
  return filer.status();
}

Bvad::ErrorStatus QXNotePictrue::dwgInFields(BvDbDwgFiler& filer) {
  using namespace note_fields;
  QXNoteBase::dwgInFields(filer);
  // The lists are compared only after all three reads succeed, since a read that stopped early
  // could leave one list new and the other old. Three files with two comments would fail to pair
  // up.
  if (filer.readStrings(kFiles, files_) && filer.readStrings(kComments, comments_) &&
      filer.readPoint(kPosition, position_))
    note_filing::requireSameLength(filer, kFiles, files_, kComments, comments_);
  return filer.status();
}

Bvad::ErrorStatus QXNotePictrue::getGripPoints(BvArray<BvGePoint3d>& grips) const {
  assertReadEnabled();
  grips.append(GetPosition());
  return Bvad::eOk;
}

// The single grip is the position; a non-finite one is ignored by SetPosition.
void QXNotePictrue::setGripPoints(const BvArray<BvGePoint3d>& grips) { SetPosition(grips[0]); }
