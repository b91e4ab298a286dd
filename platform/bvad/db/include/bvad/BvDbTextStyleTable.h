// The text style table and its records.
#pragma once

#include <bvad/BvDbSymbolTable.h>

inline constexpr const wchar_t* kBvDbStandardTextStyle = L"Standard";

// A text style uses either a TrueType face (font) or shape font files (file name and big font
// file name), never both: setting a face clears both file names, and setting a file name clears
// the face (setting an empty one clears nothing). A drawing file that keeps both reads back as it
// is; such a style draws in its face.
class BvDbTextStyleTableRecord : public BvDbSymbolTableRecord {
  BVRX_DECLARE_MEMBERS(BvDbTextStyleTableRecord);

public:
  // The face and its attributes. The host does not check here whether the face is installed:
  // allowMissingFont is kept for callers that state it.
  Bvad::ErrorStatus setFont(const wchar_t* typeface, bool bold, bool italic, int charset, int pitch,
                            int family, bool allowMissingFont = false);
  Bvad::ErrorStatus font(BvString& typeface, bool& bold, bool& italic, int& charset, int& pitch,
                         int& family) const;

  BvString fileName() const;
  Bvad::ErrorStatus setFileName(const wchar_t* fileName);
  BvString bigFontFileName() const;
  Bvad::ErrorStatus setBigFontFileName(const wchar_t* fileName);

  // The width factor of the characters (1 is the font's own width).
  double widthFactor() const;
  Bvad::ErrorStatus setWidthFactor(double factor);

  Bvad::ErrorStatus dwgOutFields(BvDbDwgFiler& filer) const override;
  Bvad::ErrorStatus dwgInFields(BvDbDwgFiler& filer) override;

private:
  BvString typeface_;
  bool bold_ = false;
  bool italic_ = false;
  int charset_ = 0;
  int pitch_ = 0;
  int family_ = 0;
  BvString fileName_;
  BvString bigFontFileName_;
  double widthFactor_ = 1.0;
};

class BvDbTextStyleTable : public BvDbSymbolTable {
  BVRX_DECLARE_MEMBERS(BvDbTextStyleTable);

public:
  const BvRxClass* recordClass() const override { return BvDbTextStyleTableRecord::desc(); }
};

using BvDbTextStyleTableIterator = BvDbSymbolTableIterator;

using BvDbTextStyleTablePointer = BvDbObjectPointer<BvDbTextStyleTable>;
using BvDbTextStyleTableRecordPointer = BvDbObjectPointer<BvDbTextStyleTableRecord>;
