// What the store does with the records of each kind of note, a row per note type beside the
// public table of note kinds: the content members a kind carries in the data file and its
// conversions. Reading and writing a record, making a note from a record and a record from a
// note, and comparing records look the kind up here.
#pragma once

#include <store/record/NoteRecord.h>

#include <bvad/BvString.h>

#include <json/value.h>

class QXNoteBase;

namespace store_detail {

// The groups of "content" members a drawn kind carries in the data file. A media kind (the kind
// table's media flag) carries its own instead: "position", the marker colour as "linecolor" and
// the inner file array.
enum NoteContent : unsigned {
  kStrokeMembers = 1u << 0,      // lineweight, linetype, linecolor
  kBackgroundMembers = 1u << 1,  // hatchcolor, drawbackground
  kEndPointMembers = 1u << 2,    // ptstart, ptend
  kRotationMember = 1u << 3,     // rotation
  kTextMembers = 1u << 4,        // textcolor, textsize, text, textposition
  kPointListMembers = 1u << 5,   // closed, ptlist
};
// A media kind carries none of those groups.
inline constexpr unsigned kMediaContent = 0;

// A record without a known type carries the stroke members only.
inline constexpr unsigned kTypelessContent = kStrokeMembers;

struct RecordKind {
  NoteType type;
  unsigned content;
  // The kind's own fields of a record given to a note of this kind, and taken from one.
  void (*applyToNote)(const NoteRecord& record, QXNoteBase& note);
  void (*readFromNote)(const QXNoteBase& note, NoteRecord& record);
  // Whether two records of this kind count as the same note content.
  bool (*sameContent)(const NoteRecord& a, const NoteRecord& b);
  // Media kinds: reads the inner file array; false when it gives no usable file.
  bool (*readFiles)(const Json::Value& files, const BvString& noteFolder, NoteRecord& record);
};

// The row of a type; null for NoteTypeNone or any value outside the table.
[[nodiscard]] const RecordKind* FindRecordKind(NoteType type);

}  // namespace store_detail
