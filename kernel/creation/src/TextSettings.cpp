// Text height and style of a new text or leader note.
#include "TextSettings.h"

#include <drawing/NoteEnvironment.h>

#include <noteobject/NoteViewFunctions.h>
#include <noteobject/QXNoteText.h>

namespace creation_detail {
namespace {
constexpr double kTextHeightPixels = 15.0;
}  // namespace

void ApplyNewTextSettings(QXNoteText& note) {
  note.SetTextSize(PixelToWcs(kTextHeightPixels));
  // Without the note text style the note keeps the style its class gives it.
  if (const BvDbObjectId style = GetNoteTextStyle(); !style.isNull())
    (void)note.SetTextStyle(style);
}

}  // namespace creation_detail
