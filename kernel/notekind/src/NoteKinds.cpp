// The table of note kinds.
#include <notekind/NoteKinds.h>

#include <noteobject/QXNoteArrow.h>
#include <noteobject/QXNoteBase.h>
#include <noteobject/QXNoteCloudLine.h>
#include <noteobject/QXNoteEllipse.h>
#include <noteobject/QXNoteHandDrawLine.h>
#include <noteobject/QXNoteLeader.h>
#include <noteobject/QXNoteLine.h>
#include <noteobject/QXNotePictrue.h>
#include <noteobject/QXNoteRect.h>
#include <noteobject/QXNoteText.h>
#include <noteobject/QXNoteVideo.h>
#include <noteobject/QXNoteVoice.h>

#include <bvad/QxNotePropertyPanel.h>

#include <array>

namespace {

// Each instantiation is a plain function with the same signature, so its address fits the newNote
// member of a row in the constant table. The caller owns the note it returns.
template <typename NoteClass>
std::unique_ptr<QXNoteBase> newNote() {
  return std::make_unique<NoteClass>();
}

using Panel = CQxNotePropertyPanel;
constexpr int kOutline = Panel::kLinetype | Panel::kLineWeight | Panel::kColor;
constexpr int kNoPanel = 0;

// clang-format off
constexpr std::array<NoteKind, kNoteTypeCount> kNoteKinds = {{
  {NoteTypeArrow, "QXNoteArrow", &QXNoteArrow::desc, newNote<QXNoteArrow>,
   kOutline, false, NoteViewer::None, ViewerFiles::None},
  {NoteTypeLine, "QXNoteLine", &QXNoteLine::desc, newNote<QXNoteLine>,
   kOutline, false, NoteViewer::None, ViewerFiles::None},
  {NoteTypeEllipse, "QXNoteEllipse", &QXNoteEllipse::desc, newNote<QXNoteEllipse>,
   kOutline | Panel::kBackground, false, NoteViewer::None, ViewerFiles::None},
  {NoteTypeRect, "QXNoteRect", &QXNoteRect::desc, newNote<QXNoteRect>,
   kOutline | Panel::kBackground, false, NoteViewer::None, ViewerFiles::None},
  {NoteTypeCloudLine, "QXNoteCloudLine", &QXNoteCloudLine::desc, newNote<QXNoteCloudLine>,
   Panel::kLineWeight | Panel::kColor, false, NoteViewer::None, ViewerFiles::None},
  {NoteTypeHandDrawLine, "QXNoteHandDrawLine", &QXNoteHandDrawLine::desc,
   newNote<QXNoteHandDrawLine>, kOutline, false, NoteViewer::None, ViewerFiles::None},
  {NoteTypeLeader, "QXNoteLeader", &QXNoteLeader::desc, newNote<QXNoteLeader>,
   Panel::kLineWeight | Panel::kColor | Panel::kBackground | Panel::kTextColor, false,
   NoteViewer::TextEdit, ViewerFiles::None},
  {NoteTypeText, "QXNoteText", &QXNoteText::desc, newNote<QXNoteText>,
   Panel::kBackground | Panel::kTextColor, false, NoteViewer::TextEdit, ViewerFiles::None},
  {NoteTypeVoice, "QXNoteVoice", &QXNoteVoice::desc, newNote<QXNoteVoice>,
   kNoPanel, true, NoteViewer::Voice, ViewerFiles::Recordings},
  {NoteTypePicture, "QXNotePicture", &QXNotePictrue::desc, newNote<QXNotePictrue>,
   kNoPanel, true, NoteViewer::Picture, ViewerFiles::Files},
  {NoteTypeVideo, "QXNoteVideo", &QXNoteVideo::desc, newNote<QXNoteVideo>,
   kNoPanel, true, NoteViewer::Video, ViewerFiles::Covers},
}};
// clang-format on

// The row of each type by the type's value, so that looking a type up (once or twice per note
// of every load and save) takes no search.
constexpr std::array<std::size_t, kNoteTypeCount> kRowOfType = [] {
  // Turns the table round: the arrow row comes first and the line row second, so rows[1] is 0 and
  // rows[0] is 1. Each type from 0 to 10 needs a row of its own in kNoteKinds, because a type
  // without one would keep the initial 0 and be taken for an arrow.
  std::array<std::size_t, kNoteTypeCount> rows{};
  for (std::size_t row = 0; row < kNoteKinds.size(); ++row)
    rows[static_cast<std::size_t>(kNoteKinds[row].type)] = row;
  return rows;
}();

}  // namespace

// The span looks into the static table, so it and the row pointers returned below stay valid
// without being owned.
std::span<const NoteKind> NoteKinds() { return kNoteKinds; }

const NoteKind* FindNoteKind(NoteType type) {
  // Tested before the cast below, which would turn NoteTypeNone (-1) into a huge index.
  if (type < 0 || type >= kNoteTypeCount)
    return nullptr;
  return &kNoteKinds[kRowOfType[static_cast<std::size_t>(type)]];
}

// isA gives the class of the actual object, so a note passed as its base still finds its own row.
const NoteKind* FindNoteKindOf(const QXNoteBase& note) { return FindNoteKindOfClass(*note.isA()); }

const NoteKind* FindNoteKindOfClass(const BvRxClass& objectClass) {
  // A class also counts as derived from its bases, so the first match wins and row order decides.
  // If a base class stood above a class derived from it, notes of the derived class would get the
  // base's row. A new kind has to be placed with this in mind.
  for (const NoteKind& kind : kNoteKinds) {
    if (objectClass.isDerivedFrom(kind.noteClass()))
      return &kind;
  }
  return nullptr;
}

bool IsMediaNoteType(NoteType type) {
  const NoteKind* kind = FindNoteKind(type);
  return kind != nullptr && kind->media;
}
