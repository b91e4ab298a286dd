// The type names that the data file stores for each kind of note.
#include <notekind/NoteTypeNames.h>

#include <notekind/NoteKinds.h>

NoteType NoteTypeFromName(std::string_view name) {
  for (const NoteKind& kind : NoteKinds()) {
    if (kind.jsonName == name)
      return kind.type;
  }
  return NoteTypeNone;
}

std::string_view NoteTypeName(NoteType type) {
  const NoteKind* kind = FindNoteKind(type);
  return kind != nullptr ? kind->jsonName : std::string_view();
}
