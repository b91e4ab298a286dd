// The table of note kinds.
#include "record/NoteKinds.h"

#include "NoteClasses.h"
#include "record/NoteKindSteps.h"

#include <array>

namespace store_detail {
namespace {

// Holds one constant table that ties a note type to its name, class test, factory, content bits
// and conversion functions. It is searched by type value or by the class of a given note, and both
// searches return pointers into the table, which stay valid for the whole run. The templates are
// instantiated per class so that a plain function pointer fits in a row.
template <typename NoteClass>
bool isKindOf(const QXNoteBase& note) {
  return NoteClass::cast(&note) != nullptr;
}

template <typename NoteClass>
std::unique_ptr<QXNoteBase> newNote() {
  return std::make_unique<NoteClass>();
}

// Shared by ellipses and rectangles: 1 | 2 | 4 | 8 = 15, with no text or point list bit.
constexpr unsigned kShape =
    kStrokeMembers | kBackgroundMembers | kEndPointMembers | kRotationMember;
constexpr unsigned kStroke = kStrokeMembers | kPointListMembers;

// clang-format off
constexpr std::array<NoteKind, kNoteTypeCount> kNoteKinds = {{
  {NoteTypeArrow, "QXNoteArrow", isKindOf<QXNoteArrow>, newNote<QXNoteArrow>,
   kStrokeMembers | kEndPointMembers, ApplyArrow, ReadArrow, SameArrow, nullptr},
  {NoteTypeLine, "QXNoteLine", isKindOf<QXNoteLine>, newNote<QXNoteLine>,
   kStrokeMembers | kEndPointMembers, ApplyLine, ReadLine, SameLine, nullptr},
  {NoteTypeEllipse, "QXNoteEllipse", isKindOf<QXNoteEllipse>, newNote<QXNoteEllipse>,
   kShape, ApplyRect, ReadRect, SameRect, nullptr},
  {NoteTypeRect, "QXNoteRect", isKindOf<QXNoteRect>, newNote<QXNoteRect>,
   kShape, ApplyRect, ReadRect, SameRect, nullptr},
  {NoteTypeCloudLine, "QXNoteCloudLine", isKindOf<QXNoteCloudLine>, newNote<QXNoteCloudLine>,
   kStroke, ApplyHandDraw, ReadHandDraw, SameHandDraw, nullptr},
  {NoteTypeHandDrawLine, "QXNoteHandDrawLine", isKindOf<QXNoteHandDrawLine>,
   newNote<QXNoteHandDrawLine>, kStroke, ApplyHandDraw, ReadHandDraw, SameHandDraw, nullptr},
  {NoteTypeLeader, "QXNoteLeader", isKindOf<QXNoteLeader>, newNote<QXNoteLeader>,
   kStrokeMembers | kBackgroundMembers | kEndPointMembers | kTextMembers,
   ApplyLeader, ReadLeader, SameLeader, nullptr},
  {NoteTypeText, "QXNoteText", isKindOf<QXNoteText>, newNote<QXNoteText>,
   kStrokeMembers | kBackgroundMembers | kRotationMember | kTextMembers,
   ApplyText, ReadText, SameText, nullptr},
  {NoteTypeVoice, "QXNoteVoice", isKindOf<QXNoteVoice>, newNote<QXNoteVoice>,
   kMediaMembers, ApplyVoice, ReadVoice, SameMedia, ReadVoiceFiles},
  {NoteTypePicture, "QXNotePicture", isKindOf<QXNotePictrue>, newNote<QXNotePictrue>,
   kMediaMembers, ApplyPicture, ReadPicture, SameMedia, ReadPictureFiles},
  {NoteTypeVideo, "QXNoteVideo", isKindOf<QXNoteVideo>, newNote<QXNoteVideo>,
   kMediaMembers, ApplyVideo, ReadVideo, SameMedia, ReadVideoFiles},
}};
// clang-format on

}  // namespace

std::span<const NoteKind> NoteKinds() { return kNoteKinds; }

// Compares the type value instead of using it as an index, because the rows are ordered for the
// class test.
const NoteKind* FindNoteKind(NoteType type) {
  for (const NoteKind& kind : kNoteKinds) {
    if (kind.type == type)
      return &kind;
  }
  return nullptr;
}

// The first match wins, so the row order matters. An arrow also passes the line test: were the
// line row first, ApplyLine and ReadLine would serve it and its arrow size would be lost.
const NoteKind* FindNoteKindOf(const QXNoteBase& note) {
  for (const NoteKind& kind : kNoteKinds) {
    if (kind.isKindOf(note))
      return &kind;
  }
  return nullptr;
}

}  // namespace store_detail
