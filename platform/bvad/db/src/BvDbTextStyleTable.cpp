// Text style records.
#include <bvad/BvDbTextStyleTable.h>

// Holds a text style's font choice, either a typeface with its bold, italic and number settings or
// a pair of font file names, plus a width factor. The setters keep the two choices apart: a
// non-empty typeface clears both file names, and a non-empty file name clears the typeface. They
// check their arguments before asserting write access, so a refused call changes nothing. Filing
// works on the fields directly, with the same member names and order in both directions.
BVRX_DEFINE_MEMBERS(BvDbTextStyleTableRecord, BvDbSymbolTableRecord)
BVRX_DEFINE_MEMBERS(BvDbTextStyleTable, BvDbSymbolTable)

Bvad::ErrorStatus BvDbTextStyleTableRecord::setFont(const wchar_t* typeface, bool bold, bool italic,
                                                    int charset, int pitch, int family,
                                                    bool /*allowMissingFont*/) {
  if (typeface == nullptr)
    return Bvad::eInvalidInput;
  assertWriteEnabled();
  typeface_ = typeface;
  // An empty typeface leaves the file names alone, so the face can be cleared without losing them.
  // The settings below are stored in either case.
  if (!typeface_.empty()) {
    fileName_.clear();
    bigFontFileName_.clear();
  }
  bold_ = bold;
  italic_ = italic;
  charset_ = charset;
  pitch_ = pitch;
  family_ = family;
  return Bvad::eOk;
}

Bvad::ErrorStatus BvDbTextStyleTableRecord::font(BvString& typeface, bool& bold, bool& italic,
                                                 int& charset, int& pitch, int& family) const {
  assertReadEnabled();
  typeface = typeface_;
  bold = bold_;
  italic = italic_;
  charset = charset_;
  pitch = pitch_;
  family = family_;
  return Bvad::eOk;
}

BvString BvDbTextStyleTableRecord::fileName() const {
  assertReadEnabled();
  return fileName_;
}

Bvad::ErrorStatus BvDbTextStyleTableRecord::setFileName(const wchar_t* fileName) {
  if (fileName == nullptr)
    return Bvad::eInvalidInput;
  assertWriteEnabled();
  fileName_ = fileName;
  // Only the typeface gives way; the big font file name stays, since the two file names can be set
  // together.
  if (!fileName_.empty())
    typeface_.clear();
  return Bvad::eOk;
}

BvString BvDbTextStyleTableRecord::bigFontFileName() const {
  assertReadEnabled();
  return bigFontFileName_;
}

Bvad::ErrorStatus BvDbTextStyleTableRecord::setBigFontFileName(const wchar_t* fileName) {
  if (fileName == nullptr)
    return Bvad::eInvalidInput;
  assertWriteEnabled();
  bigFontFileName_ = fileName;
  if (!bigFontFileName_.empty())
    typeface_.clear();
  return Bvad::eOk;
}

double BvDbTextStyleTableRecord::widthFactor() const {
  assertReadEnabled();
  return widthFactor_;
}

Bvad::ErrorStatus BvDbTextStyleTableRecord::setWidthFactor(double factor) {
  // The negated test also refuses NaN, for which every ordering comparison is false.
  if (!(factor > 0.0))
    return Bvad::eInvalidInput;
  assertWriteEnabled();
  widthFactor_ = factor;
  return Bvad::eOk;
}

Bvad::ErrorStatus BvDbTextStyleTableRecord::dwgOutFields(BvDbDwgFiler& filer) const {
  BvDbSymbolTableRecord::dwgOutFields(filer);
  filer.writeString("typeface", typeface_);
  filer.writeBool("bold", bold_);
  filer.writeBool("italic", italic_);
  filer.writeInt("charset", charset_);
  filer.writeInt("pitch", pitch_);
  filer.writeInt("family", family_);
  filer.writeString("fileName", fileName_);
  filer.writeString("bigFontFileName", bigFontFileName_);
  filer.writeDouble("widthFactor", widthFactor_);
  return filer.status();
}

// Fields are read as stored: a file that keeps both a face and shape fonts reads back as it is.
Bvad::ErrorStatus BvDbTextStyleTableRecord::dwgInFields(BvDbDwgFiler& filer) {
  BvDbSymbolTableRecord::dwgInFields(filer);
  std::int64_t charset = 0;
  std::int64_t pitch = 0;
  std::int64_t family = 0;
  // The chain stops at the first member that fails. Those after it keep the values they had,
  // except charset, pitch and family, which are stored as 0 when they were not reached.
  const bool read =
      filer.readString("typeface", typeface_) && filer.readBool("bold", bold_) &&
      filer.readBool("italic", italic_) && filer.readInt("charset", 0, 255, charset) &&
      filer.readInt("pitch", 0, 255, pitch) && filer.readInt("family", 0, 255, family) &&
      filer.readString("fileName", fileName_) &&
      filer.readString("bigFontFileName", bigFontFileName_) &&
      filer.readDouble("widthFactor", widthFactor_);
  // Tested only after a full read, since otherwise widthFactor_ may still hold its earlier value.
  if (read && !(widthFactor_ > 0.0))
    filer.setError("member 'widthFactor' is not positive");
  charset_ = static_cast<int>(charset);
  pitch_ = static_cast<int>(pitch);
  family_ = static_cast<int>(family);
  return filer.status();
}
