// A short summary of a note record: its points, its text or its files.
#include "RecordSummary.h"

#include <store/record/NoteContent.h>
#include <store/record/PointText.h>
#include <store/record/TextEncoding.h>

namespace {

// Picks the fields of a note record that matter for its type and joins them into one short text.
// Points, quoted text and file names each have a helper, and the switch on the note type combines
// their results.
constexpr std::size_t kMaxTextLength = 40;

std::string pointText(const BvGePoint3d& point) {
  std::string text = "(";
  text += FormatPoint(point);
  text += ')';
  return text;
}

std::string firstLine(const BvString& text) {
  BvString line = text.substr(0, text.find_first_of(L"\r\n"));
  if (line.size() > kMaxTextLength)
    line = line.substr(0, kMaxTextLength) + L"\u2026";
  std::string quoted = "\"";
  quoted += ToUtf8(line);
  quoted += '"';
  return quoted;
}

std::string fileList(const NoteRecord& record) {
  std::string files = std::to_string(record.media().paths.length()) + " file(s)";
  const char* separator = ": ";
  for (const BvString& path : record.media().paths) {
    files += separator;
    files += ToUtf8(path);
    separator = ", ";
  }
  return files;
}

}  // namespace

// What the summary shows follows from the members the record's kind carries in the data file.
std::string RecordSummary(const NoteRecord& record) {
  const unsigned content = NoteContentOf(record.noteType);
  if (content & kTextMembers) {
    std::string summary = firstLine(record.text) + " at " + pointText(record.textposition);
    if (content & kEndPointMembers)
      summary += " to " + pointText(record.ptstart);  // the point a leader points to
    return summary;
  }
  if (content & kEndPointMembers)
    return pointText(record.ptstart) + " " + pointText(record.ptend);
  if (content & kPointListMembers)
    return std::to_string(record.ptlist.length()) + " point(s)" + (record.closed ? ", closed" : "");
  if (IsMediaNoteType(record.noteType))
    return pointText(record.ptstart) + " " + fileList(record);
  return {};
}
