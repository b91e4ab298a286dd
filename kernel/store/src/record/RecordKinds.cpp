// The store's rows of the note kinds, indexed by note type.
#include "record/RecordKinds.h"

#include "record/NoteKindSteps.h"

#include <array>

namespace store_detail {
namespace {

constexpr unsigned kShape =
    kStrokeMembers | kBackgroundMembers | kEndPointMembers | kRotationMember;
constexpr unsigned kStroke = kStrokeMembers | kPointListMembers;

// clang-format off
constexpr std::array<RecordKind, kNoteTypeCount> kRecordKinds = {{
  {NoteTypeLine, kStrokeMembers | kEndPointMembers, ApplyLine, ReadLine, SameLine, nullptr},
  {NoteTypeArrow, kStrokeMembers | kEndPointMembers, ApplyArrow, ReadArrow, SameArrow, nullptr},
  {NoteTypeRect, kShape, ApplyRect, ReadRect, SameRect, nullptr},
  {NoteTypeEllipse, kShape, ApplyRect, ReadRect, SameRect, nullptr},
  {NoteTypeHandDrawLine, kStroke, ApplyHandDraw, ReadHandDraw, SameHandDraw, nullptr},
  {NoteTypeCloudLine, kStroke, ApplyHandDraw, ReadHandDraw, SameHandDraw, nullptr},
  {NoteTypeText, kStrokeMembers | kBackgroundMembers | kRotationMember | kTextMembers,
   ApplyText, ReadText, SameText, nullptr},
  {NoteTypeLeader, kStrokeMembers | kBackgroundMembers | kEndPointMembers | kTextMembers,
   ApplyLeader, ReadLeader, SameLeader, nullptr},
  {NoteTypePicture, kMediaContent, ApplyPicture, ReadPicture, SameMedia, ReadPictureFiles},
  {NoteTypeVoice, kMediaContent, ApplyVoice, ReadVoice, SameMedia, ReadVoiceFiles},
  {NoteTypeVideo, kMediaContent, ApplyVideo, ReadVideo, SameMedia, ReadVideoFiles},
}};
// clang-format on

constexpr bool indexedByType() {
  for (std::size_t i = 0; i < kRecordKinds.size(); ++i) {
    if (kRecordKinds[i].type != static_cast<NoteType>(i))
      return false;
  }
  return true;
}
static_assert(indexedByType(), "the row of each note type sits at the type's value");

}  // namespace

const RecordKind* FindRecordKind(NoteType type) {
  if (type < 0 || type >= kNoteTypeCount)
    return nullptr;
  return &kRecordKinds[static_cast<std::size_t>(type)];
}

}  // namespace store_detail
