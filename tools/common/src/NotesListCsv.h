// The notes list as CSV (RFC 4180, UTF-8, a header row, lines ended by CR LF), as the viewer's
// export and the data-file tool write it: one row per note.
#pragma once

#include <noteobject/NoteReview.h>

#include <optional>
#include <string>
#include <vector>

struct NotesListRow {
  std::string id;
  std::string kind;
  std::string layout;
  std::string author;
  std::string created;
  std::string status;
  std::size_t commentCount = 0;
  std::string firstComment;
};

// The row of a note of that ID, kind word and layout (UTF-8) with its review; a note without
// review data lists as an open note without comments.
[[nodiscard]] NotesListRow notesListRow(std::string id, std::string kind, std::string layout,
                                        const std::optional<NoteReview>& review);

// One CSV line of fields: a field that begins with =, +, -, @, a tab or CR (a formula to a
// spreadsheet) gets a leading apostrophe; a field that holds a comma, a quote, CR or LF is
// quoted, its quotes doubled.
[[nodiscard]] std::string csvLine(const std::vector<std::string>& fields);
// The header line and then a line per row.
[[nodiscard]] std::string notesListCsv(const std::vector<NotesListRow>& rows);
