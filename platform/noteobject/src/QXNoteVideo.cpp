// Video notes: a marker position, clips with keys and comments, covers and clip lengths.
#include <noteobject/QXNoteVideo.h>

#include "NoteFieldNames.h"
#include "NoteFiling.h"
#include "NoteValues.h"

// Collects clips in three parallel lists for path, key and comment, beside separate lists of
// covers and clip lengths and one position. AddFile keeps the parallel lists in step, and reading
// checks that they still are. Covers and lengths are added by their own calls and are not tied to
// the number of clips. Transforming and grips touch the position alone.
BVRX_DEFINE_MEMBERS(QXNoteVideo, QXNoteBase)

QXNoteVideo::QXNoteVideo() = default;
QXNoteVideo::~QXNoteVideo() = default;

void QXNoteVideo::AddFile(const BvString& path, const BvString& key, const BvString& comment) {
  assertWriteEnabled();
  // One index must reach a clip's path, key and comment, so every call adds to all three lists,
  // even when a value is empty.
  files_.append(path);
  fileKeys_.append(key);
  comments_.append(comment);
}

void QXNoteVideo::AddCoverFile(const BvString& path) {
  assertWriteEnabled();
  // Covers are counted on their own: adding one does not touch files_, and reading does not
  // compare the two.
  coverFiles_.append(path);
}

void QXNoteVideo::AddFileSecond(double seconds) {
  assertWriteEnabled();
  // A non-finite length is skipped without leaving a placeholder. Adding 3.0, NaN and 5.0 gives a
  // list of two, with 5.0 at index 1.
  if (note_values::isFinite(seconds))
    fileSeconds_.append(seconds);
}

BvArray<BvString> QXNoteVideo::GetAllFile() const {
  assertReadEnabled();
  return files_;
}

BvArray<BvString> QXNoteVideo::GetAllFileKey() const {
  assertReadEnabled();
  return fileKeys_;
}

BvArray<BvString> QXNoteVideo::GetAllCoverFile() const {
  assertReadEnabled();
  return coverFiles_;
}

BvArray<BvString> QXNoteVideo::GetAllComments() const {
  assertReadEnabled();
  return comments_;
}

BvArray<double> QXNoteVideo::GetAllFileSecond() const {
  assertReadEnabled();
  return fileSeconds_;
}

BvGePoint3d QXNoteVideo::GetPosition() const {
  assertReadEnabled();
  return position_;
}

void QXNoteVideo::SetPosition(const BvGePoint3d& position) {
  assertWriteEnabled();
  if (note_values::isFinite(position))
    position_ = position;
}

Bvad::ErrorStatus QXNoteVideo::transformBy(const BvGeMatrix3d& transform) {
  if (const Bvad::ErrorStatus status = QXNoteBase::transformBy(transform); status != Bvad::eOk)
    return status;
  position_.transformBy(transform);
  return Bvad::eOk;
}

bool QXNoteVideo::StaysFiniteUnder(const BvGeMatrix3d& transform) const {
  return QXNoteBase::StaysFiniteUnder(transform) && note_values::staysFinite(position_, transform);
}

Bvad::ErrorStatus QXNoteVideo::dwgOutFields(BvDbDwgFiler& filer) const {
  using namespace note_fields;
  QXNoteBase::dwgOutFields(filer);
  // dwgInFields reads these fields in this same order; change both together.
  filer.writeStrings(kFiles, files_);
  filer.writeStrings(kFileKeys, fileKeys_);
  filer.writeStrings(kComments, comments_);
  filer.writeStrings(kCoverFiles, coverFiles_);
  filer.writeDoubles(kFileSeconds, fileSeconds_);
  filer.writePoint(kPosition, position_);
  return filer.status();
}

Bvad::ErrorStatus QXNoteVideo::dwgInFields(BvDbDwgFiler& filer) {
  using namespace note_fields;
  QXNoteBase::dwgInFields(filer);
  // The chain stops at the first failed read, and the length checks then do not run, because the
  // lists may be only partly replaced.
  if (filer.readStrings(kFiles, files_) && filer.readStrings(kFileKeys, fileKeys_) &&
      filer.readStrings(kComments, comments_) && filer.readStrings(kCoverFiles, coverFiles_) &&
      filer.readDoubles(kFileSeconds, fileSeconds_) && filer.readPoint(kPosition, position_)) {
    // Keys and comments are each compared with files_, which also ties them to each other. Four
    // files with four keys and three comments pass the first comparison but not the second.
    note_filing::requireSameLength(filer, kFiles, files_, kFileKeys, fileKeys_);
    note_filing::requireSameLength(filer, kFiles, files_, kComments, comments_);
  }
  return filer.status();
}

Bvad::ErrorStatus QXNoteVideo::getGripPoints(BvArray<BvGePoint3d>& grips) const {
  assertReadEnabled();
  grips.append(GetPosition());
  return Bvad::eOk;
}

// Expects at least one grip; the clips are unaffected by a drag.
void QXNoteVideo::setGripPoints(const BvArray<BvGePoint3d>& grips) { SetPosition(grips[0]); }
