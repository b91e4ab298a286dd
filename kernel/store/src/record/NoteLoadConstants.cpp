// The note text style and the linetypes of one load, looked up once each.
#include "record/NoteLoadConstants.h"

#include <drawing/NoteEnvironment.h>
#include <noteobject/QXNoteBase.h>

namespace store_detail {

BvDbObjectId NoteLoadConstants::textStyle() {
  if (!textStyle_)
    textStyle_ = GetNoteTextStyle();
  return *textStyle_;
}

void NoteLoadConstants::applyLinetype(QXNoteBase& note, const BvString& name) {
  const auto known = linetypes_.find(name);
  if (known == linetypes_.end()) {
    const bool found = note.setLinetype(name.c_str(), true) == Bvad::eOk;
    linetypes_.emplace(name, found ? std::optional(note.linetypeId()) : std::nullopt);
    return;
  }
  if (known->second)
    (void)note.setLinetype(*known->second, true);
}

}  // namespace store_detail
