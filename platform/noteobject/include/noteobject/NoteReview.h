// The review data of a note: who wrote it and when, its status and its thread of comments,
// kept as the note entity's extension data (so undo, copies and the drawing file carry it).
#pragma once

#include <noteobject/NoteObjectExport.h>

#include <bvad/BvDbObject.h>

#include <json/value.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class NoteReviewStatus { Open, Answered, Resolved, Closed };

struct NoteReviewComment {
  std::string id;
  std::wstring author;
  std::string time;  // UTC, ISO 8601: "2027-01-04T10:00:00Z"
  std::wstring text;

  bool operator==(const NoteReviewComment&) const = default;
};

struct NoteReview {
  std::wstring author;
  std::string created;   // UTC, ISO 8601
  std::string modified;  // UTC, ISO 8601
  NoteReviewStatus status = NoteReviewStatus::Open;
  std::vector<NoteReviewComment> comments;  // the first is the note's description

  bool operator==(const NoteReview&) const = default;
};

// The extension data's application name under which a note keeps its review.
inline constexpr wchar_t kNoteReviewApplication[] = L"QXNoteReview";

// The note's review; none when it has none or its extension data is not a well-formed review.
// Needs read access.
QXNOTEOBJECT_API std::optional<NoteReview> noteReview(const BvDbObject& note);
// Replaces the note's review. Needs write access.
QXNOTEOBJECT_API void setNoteReview(BvDbObject& note, const NoteReview& review);

// "open", "answered", "resolved", "closed".
QXNOTEOBJECT_API const char* noteReviewStatusWord(NoteReviewStatus status);
// The status of a word in any letter case; none for any other word.
QXNOTEOBJECT_API std::optional<NoteReviewStatus> noteReviewStatusFromWord(std::string_view word);

// The review as one JSON object (members author, created, modified, status and comments, each
// comment with id, author, time and text; texts in UTF-8), and back: none unless every member
// is there with its type, the status is one of the four words and no two comments share an id.
QXNOTEOBJECT_API Json::Value noteReviewJson(const NoteReview& review);
QXNOTEOBJECT_API std::optional<NoteReview> noteReviewFromJson(const Json::Value& json);
