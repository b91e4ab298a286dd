// The rows of the notes list: one per note of a drawing, with the columns the list shows and
// what its text search looks through, read in one pass over the drawing's blocks.
#pragma once

#include <bvad/BvDbHandle.h>
#include <bvad/BvDbObjectId.h>

#include <QString>

#include <array>

#include <optional>
#include <vector>

class BvDbDatabase;
class BvDbObject;

// The review statuses in their order, as the review data names them.
inline constexpr std::array<const char*, 4> kReviewStatusWords = {"open", "answered", "resolved",
                                                                  "closed"};

struct NoteListRow {
  BvDbObjectId id;
  BvDbHandle handle;
  QString noteId;
  long long noteNumber = 0;  // the ID as a number, for sorting
  QString kind;
  QString layout;
  QString author;
  QString created;
  QString status;
  int comments = 0;
  QString firstComment;
  // The comments and the note's own text, folded to lower case for the search.
  QString searchText;
};

// The notes of every layout of the database, model space first, each block's in drawing order.
// An object that cannot be opened for read is left out.
[[nodiscard]] std::vector<NoteListRow> collectNoteListRows(BvDbDatabase& database);

// The row of one object: none when it is no note of a layout or cannot be opened for read
// (erased).
[[nodiscard]] std::optional<NoteListRow> readNoteListRow(BvDbObjectId id);

// Whether a change of the object can change other rows than its own: a layout (renamed, erased).
// A block record changes with every entity appended to it, which tells its own change.
[[nodiscard]] bool changesLayoutNames(const BvDbObject& object);
