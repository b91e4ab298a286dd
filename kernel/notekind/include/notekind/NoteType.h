// NoteType: the kinds of note, as the module works with them.
#pragma once

#include <cstdint>

enum NoteType : std::int32_t {
  NoteTypeNone = -1,
  NoteTypeLine = 0,
  NoteTypeArrow = 1,
  NoteTypeRect = 2,
  NoteTypeEllipse = 3,
  NoteTypeHandDrawLine = 4,
  NoteTypeCloudLine = 5,
  NoteTypeText = 6,
  NoteTypeLeader = 7,
  NoteTypePicture = 8,
  NoteTypeVoice = 9,
  NoteTypeVideo = 10,
};

inline constexpr int kNoteTypeCount = 11;

// Whether notes of the type carry media files (the kind table's media flag); false for
// NoteTypeNone and any value outside the table.
[[nodiscard]] bool IsMediaNoteType(NoteType type);
