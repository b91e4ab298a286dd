// The store's rows of the note kinds, indexed by note type.
#include "record/RecordKinds.h"

#include "record/NoteKindSteps.h"

#include <array>

namespace store_detail {
namespace {

// Maps a note type to the member groups and conversion functions the store uses for it, through
// one constant table. FindRecordKind turns the type's value straight into a row, which works only
// while row order follows the type values, so a compile-time check holds the two together.
// RecordFromJson and writeContent both take their groups from NoteContentOf, so changing a row's
// groups changes reading and writing alike.
constexpr unsigned kShape =
    kStrokeMembers | kBackgroundMembers | kEndPointMembers | kRotationMember;
constexpr unsigned kStroke = kStrokeMembers | kPointListMembers;
constexpr unsigned kNoFiles = 0;

// clang-format off
constexpr std::array<RecordKind, kNoteTypeCount> kRecordKinds = {{
  {NoteTypeLine, kStrokeMembers | kEndPointMembers, ApplyLine, ReadLine, SameLine,
   nullptr, kNoFiles, false},
  {NoteTypeArrow, kStrokeMembers | kEndPointMembers, ApplyArrow, ReadArrow, SameArrow,
   nullptr, kNoFiles, false},
  {NoteTypeRect, kShape, ApplyRect, ReadRect, SameRect, nullptr, kNoFiles, false},
  {NoteTypeEllipse, kShape, ApplyRect, ReadRect, SameRect, nullptr, kNoFiles, false},
  {NoteTypeHandDrawLine, kStroke, ApplyHandDraw, ReadHandDraw, SameHandDraw,
   nullptr, kNoFiles, false},
  {NoteTypeCloudLine, kStroke, ApplyHandDraw, ReadHandDraw, SameHandDraw,
   nullptr, kNoFiles, false},
  {NoteTypeText, kStrokeMembers | kBackgroundMembers | kRotationMember | kTextMembers,
   ApplyText, ReadText, SameText, nullptr, kNoFiles, false},
  {NoteTypeLeader, kStrokeMembers | kBackgroundMembers | kEndPointMembers | kTextMembers,
   ApplyLeader, ReadLeader, SameLeader, nullptr, kNoFiles, false},
  {NoteTypePicture, kMediaContent, ApplyPicture, ReadPicture, SameMedia, ReadPictureFiles,
   kCommentMember, false},
  {NoteTypeVoice, kMediaContent, ApplyVoice, ReadVoice, SameMedia, ReadVoiceFiles,
   kSecondMember, true},
  {NoteTypeVideo, kMediaContent, ApplyVideo, ReadVideo, SameMedia, ReadVideoFiles,
   kCommentMember | kCoverMembers | kSecondMember, false},
}};
// clang-format on

constexpr bool indexedByType() {
  // A forgotten row fails too: with a twelfth type and eleven rows, row 11 would be zero-filled
  // and its type 0 would not equal 11.
  for (std::size_t i = 0; i < kRecordKinds.size(); ++i) {
    if (kRecordKinds[i].type != static_cast<NoteType>(i))
      return false;
  }
  return true;
}
static_assert(indexedByType(), "the row of each note type sits at the type's value");

}  // namespace

const RecordKind* FindRecordKind(NoteType type) {
  // The range check comes before the cast, which would turn a negative type into a huge index.
  if (type < 0 || type >= kNoteTypeCount)
    return nullptr;
  return &kRecordKinds[static_cast<std::size_t>(type)];
}

}  // namespace store_detail

unsigned NoteContentOf(NoteType type) {
  const store_detail::RecordKind* kind = store_detail::FindRecordKind(type);
  // A record without a type still gets a set of groups, so it can be read and written.
  return kind != nullptr ? kind->content : kTypelessContent;
}
