// The note text style: its font rules and its creation.
#include "NoteTextStyle.h"

#include "Texts.h"

#include <drawing/AppendNewObject.h>

#include <drawing/NoteEnvironment.h>
#include <drawing/NoteResourceNames.h>
#include <host/FontCatalog.h>

#include <bvad/BvDbTextStyleTable.h>
#include <bvad/BvEdPrintf.h>

#include <memory>

namespace {

// Chooses the note style's font from a chain of fallbacks: preferred face, configured face, shape
// fonts. Creation and adjustment share the helpers that write the fonts but differ in messages and
// width factor. Setting a TrueType face also clears the big font, so a style that used the shape
// fonts before does not keep theirs.
void setTrueTypeFont(BvDbTextStyleTableRecord& style, const BvString& face) {
  style.setBigFontFileName(L"");
  style.setFont(face.c_str(), false, false, note_fonts::kCharset, note_fonts::kPitch,
                note_fonts::kFamily, false);
}

void setShapeFonts(BvDbTextStyleTableRecord& style) {
  style.setFileName(note_fonts::kShapeFontFile);
  style.setBigFontFileName(note_fonts::kShapeBigFontFile);
}

bool isUsableFace(const BvString& face) { return !face.empty() && IsFontInstalled(face); }

}  // namespace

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
  // Set just on this path; a new style with a TrueType face keeps the width factor its record was
  // constructed with.
  style.setWidthFactor(note_fonts::kShapeFontWidthFactor);
}

void SetAdjustmentFont(BvDbTextStyleTableRecord& style) {
  if (IsFontInstalled(note_fonts::kPreferredFace)) {
    setTrueTypeFont(style, note_fonts::kPreferredFace);
    return;
  }
  // Read before it is tested, because the message names the face; with none configured the message
  // ends after its fixed text.
  const BvString configured = GetIniTrueTypeFontName();
  bvutPrintf(L"%ls%ls", drawing_texts::kPreferredFontMissing, configured.c_str());
  if (isUsableFace(configured)) {
    setTrueTypeFont(style, configured);
    return;
  }
  bvutPrintf(L"\n%ls%ls", configured.c_str(), drawing_texts::kConfiguredFontMissing);
  setShapeFonts(style);
}

BvDbObjectId AddNoteTextStyle(BvDbTextStyleTable& table) {
  bvutPrintf(L"%ls", drawing_texts::kCreatingTextStyle);
  auto style = std::make_unique<BvDbTextStyleTableRecord>();
  style->setName(kNoteTextStyleName);
  SetCreationFont(*style);
  BvDbObjectId styleId;
  // The table's add fills styleId through the captured reference, so the id counts only on
  // success. On failure the pointer still owns the record and deletes it on return.
  if (!AppendNewObject(
          style, [&](BvDbTextStyleTableRecord* record) { return table.add(styleId, record); })) {
    bvutPrintf(L"%ls", drawing_texts::kTextStyleNotCreated);
    return BvDbObjectId::kNull;
  }
  return styleId;
}
