// The kinds of note in one table: a row per note type with its data-file name, its note class,
// the content members it carries and its conversions. Every step that depends on the kind of a
// note (reading and writing a record, making a note from a record and a record from a note,
// comparing records, choosing the class at load) looks the kind up here.
#pragma once

#include <store/record/NoteRecord.h>

#include <bvad/BvString.h>

#include <json/value.h>

#include <memory>
#include <span>
#include <string_view>

class QXNoteBase;

namespace store_detail {

// The groups of "content" members a kind carries in the data file.
enum NoteContent : unsigned {
  kStrokeMembers = 1u << 0,      // lineweight, linetype, linecolor
  kBackgroundMembers = 1u << 1,  // hatchcolor, drawbackground
  kEndPointMembers = 1u << 2,    // ptstart, ptend
  kRotationMember = 1u << 3,     // rotation
  kTextMembers = 1u << 4,        // textcolor, textsize, text, textposition
  kPointListMembers = 1u << 5,   // closed, ptlist
  kMediaMembers = 1u << 6,       // position, linecolor (the marker colour), the inner file array
};

// A record without a known type carries the stroke members only.
inline constexpr unsigned kTypelessContent = kStrokeMembers;

struct NoteKind {
  NoteType type;
  std::string_view jsonName;
  // Whether a note is of this kind's class (or of a class derived from it).
  bool (*isKindOf)(const QXNoteBase& note);
  std::unique_ptr<QXNoteBase> (*newNote)();
  unsigned content;
  // The kind's own fields of a record given to a note of this kind, and taken from one.
  void (*applyToNote)(const NoteRecord& record, QXNoteBase& note);
  void (*readFromNote)(const QXNoteBase& note, NoteRecord& record);
  // Whether two records of this kind count as the same note content.
  bool (*sameContent)(const NoteRecord& a, const NoteRecord& b);
  // Media kinds: reads the inner file array; false when it gives no usable file.
  bool (*readFiles)(const Json::Value& files, const BvString& noteFolder, NoteRecord& record);
};

// The rows in the class test order: each class before the classes it derives from, so that the
// first row whose class a note is a kind of is the note's own.
[[nodiscard]] std::span<const NoteKind> NoteKinds();
// The row of a type; null for NoteTypeNone or any value outside the table.
[[nodiscard]] const NoteKind* FindNoteKind(NoteType type);
// The row of a note's class, tested in the table's order; null for a note of no known kind.
[[nodiscard]] const NoteKind* FindNoteKindOf(const QXNoteBase& note);

}  // namespace store_detail
