// The type names that the data file stores for each kind of note.
#include <store/NoteStore.h>

#include <array>

namespace {

constexpr std::array<std::string_view, kNoteTypeCount> kNoteTypeNames = {
    "QXNoteLine",         "QXNoteArrow",     "QXNoteRect", "QXNoteEllipse",
    "QXNoteHandDrawLine", "QXNoteCloudLine", "QXNoteText", "QXNoteLeader",
    "QXNotePicture",      "QXNoteVoice",     "QXNoteVideo"};

}  // namespace

NoteType NoteStore::NoteTypeFromName(std::string_view name) {
  for (int type = 0; type < kNoteTypeCount; ++type) {
    if (kNoteTypeNames[static_cast<std::size_t>(type)] == name)
      return static_cast<NoteType>(type);
  }
  return NoteTypeNone;
}

std::string_view NoteStore::NoteTypeName(NoteType type) {
  if (type < 0 || type >= kNoteTypeCount)
    return {};
  return kNoteTypeNames[static_cast<std::size_t>(type)];
}
