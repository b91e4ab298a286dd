// Voice notes: a picture note whose first file is the recording, and its length.
#include <noteobject/QXNoteVoice.h>

#include "NoteFieldNames.h"
#include "NoteFiling.h"

// Extends the picture note with a length in seconds and treats the first entry of the inherited
// file list as the recording. Files are still added through AddFile, so the order of those calls
// decides which one GetVoiceFile returns.
BVRX_DEFINE_MEMBERS(QXNoteVoice, QXNotePictrue)

QXNoteVoice::QXNoteVoice() = default;
QXNoteVoice::~QXNoteVoice() = default;

std::uint16_t QXNoteVoice::GetSeconds() const {
  assertReadEnabled();
  return seconds_;
}

void QXNoteVoice::SetSeconds(std::uint16_t seconds) {
  assertWriteEnabled();
  seconds_ = seconds;
}

BvString QXNoteVoice::GetVoiceFile() const {
  const BvArray<BvString> files = GetAllFile();
  // Without files the result is an empty string, so files[0] is never read from an empty list.
  return files.isEmpty() ? BvString() : files[0];
}

Bvad::ErrorStatus QXNoteVoice::dwgOutFields(BvDbDwgFiler& filer) const {
  QXNotePictrue::dwgOutFields(filer);
  filer.writeInt(note_fields::kSeconds, seconds_);
  return filer.status();
}

Bvad::ErrorStatus QXNoteVoice::dwgInFields(BvDbDwgFiler& filer) {
  // The picture fields come first, including their length check.
  QXNotePictrue::dwgInFields(filer);
  static_cast<void>(note_filing::readUInt16(filer, note_fields::kSeconds, seconds_));
  return filer.status();
}
