// A short summary of a note record: its points, its text or its files.
#include "RecordSummary.h"

#include <store/record/PointText.h>
#include <store/record/TextEncoding.h>

namespace {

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

std::string RecordSummary(const NoteRecord& record) {
  switch (record.noteType) {
    case NoteTypeLine:
    case NoteTypeArrow:
    case NoteTypeRect:
    case NoteTypeEllipse: return pointText(record.ptstart) + " " + pointText(record.ptend);
    case NoteTypeHandDrawLine:
    case NoteTypeCloudLine:
      return std::to_string(record.ptlist.length()) + " point(s)" +
             (record.closed ? ", closed" : "");
    case NoteTypeText: return firstLine(record.text) + " at " + pointText(record.textposition);
    case NoteTypeLeader:
      return firstLine(record.text) + " at " + pointText(record.textposition) + " to " +
             pointText(record.ptstart);
    case NoteTypePicture:
    case NoteTypeVoice:
    case NoteTypeVideo: return pointText(record.ptstart) + " " + fileList(record);
    case NoteTypeNone: break;
  }
  return {};
}
