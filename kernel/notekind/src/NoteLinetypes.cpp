// Linetypes by name, looked up once each.
#include <notekind/NoteLinetypes.h>

#include <noteobject/QXNoteBase.h>

void NoteLinetypes::apply(QXNoteBase& note, const BvString& name) {
  const auto known = found_.find(name);
  if (known == found_.end()) {
    // Setting the linetype is itself the lookup: on success the note holds the id to remember, on
    // failure nullopt stops further tries.
    const bool found = note.setLinetype(name.c_str(), true) == Bvad::eOk;
    found_.emplace(name, found ? std::optional(note.linetypeId()) : std::nullopt);
    return;
  }
  if (known->second)
    (void)note.setLinetype(*known->second, true);
}
