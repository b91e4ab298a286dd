// The note text style: the font rules of a new style and of an existing one at every drawing
// load, and the creation of the style.
#pragma once

#include <bvad/BvDbObjectId.h>

class BvDbTextStyleTable;
class BvDbTextStyleTableRecord;

namespace note_fonts {

// The preferred TrueType face, and the TrueType attributes every note face gets.
inline constexpr const wchar_t* kPreferredFace = L"Arial Unicode MS";
inline constexpr int kCharset = 134;
inline constexpr int kPitch = 0;
inline constexpr int kFamily = 80;
// The shape fonts used when no TrueType face is installed.
inline constexpr const wchar_t* kShapeFontFile = L"AllInOneUni.shx";
inline constexpr const wchar_t* kShapeBigFontFile = L"AllInOneBig.shx";
inline constexpr double kShapeFontWidthFactor = 0.7;

}  // namespace note_fonts

// A new note text style: the preferred face, else the configured face, else the shape fonts
// with their width factor.
void SetCreationFont(BvDbTextStyleTableRecord& style);

// An existing note text style: the same order, with a message for each face that is missing;
// the width factor stays as it is.
void SetAdjustmentFont(BvDbTextStyleTableRecord& style);

// Creates the note text style in table (open for write) with the creation font, reporting it on
// the command line; the new style's id, or the null id when it could not be added.
BvDbObjectId AddNoteTextStyle(BvDbTextStyleTable& table);
