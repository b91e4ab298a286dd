// The note text style of one load, looked up once.
#include "record/NoteLoadConstants.h"

#include <drawing/NoteEnvironment.h>

namespace store_detail {

BvDbObjectId NoteLoadConstants::textStyle() {
  if (!textStyle_)
    textStyle_ = GetNoteTextStyle();
  return *textStyle_;
}

}  // namespace store_detail
