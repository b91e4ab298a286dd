// What the store does with the records of each kind of note, a row per note type beside the
// public table of note kinds: the content members a kind carries in the data file and its
// conversions. Reading and writing a record, making a note from a record and a record from a
// note, comparing records and writing a media note's files look the kind up here.
#pragma once

#include <store/record/NoteContent.h>
#include <store/record/NoteRecord.h>

#include <bvad/BvString.h>

#include <json/value.h>

class QXNoteBase;

namespace store_detail {

// What each element of a media kind's inner file array carries besides "path" and "fileKey".
enum MediaFileMembers : unsigned {
  kCommentMember = 1u << 0,  // comment
  kCoverMembers = 1u << 1,   // coverPath, coverKey
  kSecondMember = 1u << 2,   // second
};

struct RecordKind {
  NoteType type;
  unsigned content;  // NoteContent groups
  // The kind's own fields of a record given to a note of this kind, and taken from one.
  void (*applyToNote)(const NoteRecord& record, QXNoteBase& note);
  void (*readFromNote)(const QXNoteBase& note, NoteRecord& record);
  // Whether two records of this kind count as the same note content.
  bool (*sameContent)(const NoteRecord& a, const NoteRecord& b);
  // Media kinds: reads the inner file array; false when it gives no usable file.
  bool (*readFiles)(const Json::Value& files, const BvString& noteFolder, NoteRecord& record);
  // Media kinds: the members each element of the inner file array is written with, and whether
  // the array holds the first file only.
  unsigned fileMembers;
  bool oneFile;
};

// The row of a type; null for NoteTypeNone or any value outside the table.
[[nodiscard]] const RecordKind* FindRecordKind(NoteType type);

}  // namespace store_detail
