// The settings every new text or leader note gets before it is placed.
#pragma once

class QXNoteText;

namespace creation_detail {

// Text height of 15 pixels at the current zoom; the note text style when there is one.
void ApplyNewTextSettings(QXNoteText& note);

}  // namespace creation_detail
