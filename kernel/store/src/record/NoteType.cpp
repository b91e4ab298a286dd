// The type names that the data file stores for each kind of note.
#include <store/NoteStore.h>

#include "record/NoteKinds.h"

NoteType NoteStore::NoteTypeFromName(std::string_view name) {
  for (const store_detail::NoteKind& kind : store_detail::NoteKinds()) {
    if (kind.jsonName == name)
      return kind.type;
  }
  return NoteTypeNone;
}

std::string_view NoteStore::NoteTypeName(NoteType type) {
  const store_detail::NoteKind* kind = store_detail::FindNoteKind(type);
  return kind != nullptr ? kind->jsonName : std::string_view();
}
