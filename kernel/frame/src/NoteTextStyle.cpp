// The note text style: its font rules and its creation.
#include "NoteTextStyle.h"

#include "FrameTexts.h"

#include <frame/NoteEnvironment.h>
#include <frame/NoteResourceNames.h>
#include <host/FontCatalog.h>

#include <bvad/BvDbTextStyleTable.h>
#include <bvad/BvEdPrintf.h>

#include <memory>

namespace {

// The big font is cleared first, since an existing style may still carry the one that
// setShapeFonts() gave it.
void setTrueTypeFont(BvDbTextStyleTableRecord& style, const BvString& face) {
  style.setBigFontFileName(L"");
  style.setFont(face.c_str(), false, false, note_fonts::kCharset, note_fonts::kPitch, note_fonts::kFamily,
                false);
}

void setShapeFonts(BvDbTextStyleTableRecord& style) {
  style.setFileName(note_fonts::kShapeFontFile);
  style.setBigFontFileName(note_fonts::kShapeBigFontFile);
}

bool isUsableFace(const BvString& face) { return !face.empty() && IsFontInstalled(face); }

}  // namespace

// Tries the preferred face, then the face named in the ini file, then the shape fonts. Only the
// shape fonts get a width factor here; with a TrueType face the new record keeps its own.
void SetCreationFont(BvDbTextStyleTableRecord& style) {
  if (IsFontInstalled(note_fonts::kPreferredFace)) {
    setTrueTypeFont(style, note_fonts::kPreferredFace);
    return;
  }
  if (const BvString configured = GetIniTrueTypeFontName(); isUsableFace(configured)) {
    setTrueTypeFont(style, configured);
    return;
  }
  setShapeFonts(style);
  style.setWidthFactor(note_fonts::kShapeFontWidthFactor);
}

// Follows the same order as SetCreationFont(), but tells the user about each face it has to give
// up. The width factor of the existing style is left as it is, even when the shape fonts are set.
void SetAdjustmentFont(BvDbTextStyleTableRecord& style) {
  if (IsFontInstalled(note_fonts::kPreferredFace)) {
    setTrueTypeFont(style, note_fonts::kPreferredFace);
    return;
  }
  const BvString configured = GetIniTrueTypeFontName();
  bvutPrintf(L"%ls%ls", frame_texts::kPreferredFontMissing, configured.c_str());
  // Refuses an empty name as well as a face that is not installed, so a missing ini entry also
  // ends at the shape fonts.
  if (isUsableFace(configured)) {
    setTrueTypeFont(style, configured);
    return;
  }
  bvutPrintf(L"\n%ls%ls", configured.c_str(), frame_texts::kConfiguredFontMissing);
  setShapeFonts(style);
}

// The table must already be open for write. Name and font are set before the record is added, so
// the drawing never holds a half-prepared style.
BvDbObjectId AddNoteTextStyle(BvDbTextStyleTable& table) {
  bvutPrintf(L"%ls", frame_texts::kCreatingTextStyle);
  auto style = std::make_unique<BvDbTextStyleTableRecord>();
  style->setName(kNoteTextStyleName);
  SetCreationFont(*style);
  BvDbObjectId styleId;
  // On failure the unique_ptr still owns the record and deletes it, and the caller gets the null
  // ID.
  if (table.add(styleId, style.get()) != Bvad::eOk) {
    bvutPrintf(L"%ls", frame_texts::kTextStyleNotCreated);
    return BvDbObjectId::kNull;
  }
  // The table made the style resident and left it open for write.
  style.release()->close();
  return styleId;
}
