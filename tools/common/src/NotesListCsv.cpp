// Writing the notes list's CSV text.
#include "NotesListCsv.h"

#include <bvad/BvUtf8.h>

#include <string_view>

namespace {

// A spreadsheet runs a field that begins with one of these as a formula.
bool formulaLike(const std::string& field) {
  // The empty test comes first because front() needs at least one character.
  return !field.empty() && std::string_view("=+-@\t\r").find(field.front()) != std::string::npos;
}

std::string csvField(const std::string& raw) {
  // The apostrophe goes on before quoting and so lands inside the quotes: =A1,B1 becomes
  // "'=A1,B1".
  const std::string field = formulaLike(raw) ? "'" + raw : raw;
  if (field.find_first_of(",\"\r\n") == std::string::npos)
    return field;
  std::string quoted = "\"";
  for (const char c : field) {
    // Each inner quote is written twice: a"b becomes "a""b".
    if (c == '"')
      quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

}  // namespace

NotesListRow notesListRow(std::string id, std::string kind, std::string layout,
                          const std::optional<NoteReview>& review) {
  const NoteReview shown = review.value_or(NoteReview{});
  NotesListRow row;
  row.id = std::move(id);
  row.kind = std::move(kind);
  row.layout = std::move(layout);
  row.author = bvToUtf8(shown.author);
  row.created = shown.created;
  row.status = noteReviewStatusWord(shown.status);
  row.commentCount = shown.comments.size();
  // front() needs a comment to exist; without one firstComment stays empty beside a count of 0.
  if (!shown.comments.empty())
    row.firstComment = bvToUtf8(shown.comments.front().text);
  return row;
}

// Separators go between fields, so an empty field keeps its column: a, empty, b gives a,,b. An
// empty list gives just the line end.
std::string csvLine(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0)
      line += ',';
    line += csvField(fields[i]);
  }
  return line + "\r\n";
}

std::string notesListCsv(const std::vector<NotesListRow>& rows) {
  std::string text =
      csvLine({"ID", "kind", "layout", "author", "created", "status", "comments", "first comment"});
  // The values must stay in the order of the header's names, as nothing else ties them together.
  // Without rows the header stands alone.
  for (const NotesListRow& row : rows)
    text += csvLine({row.id, row.kind, row.layout, row.author, row.created, row.status,
                     std::to_string(row.commentCount), row.firstComment});
  return text;
}
