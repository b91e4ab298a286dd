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

// Picture, voice and video notes carry media files.
constexpr bool IsMediaNoteType(NoteType type) {
  return type == NoteTypePicture || type == NoteTypeVoice || type == NoteTypeVideo;
}
