// Giving a new note entity the properties of a record, the mapping that loading applies.
#include <store/NoteStore.h>

#include "NoteClasses.h"
#include <drawing/NoteEnvironment.h>

#include <noteobject/NoteViewFunctions.h>

#include <cmath>
#include <limits>

namespace {

BvString entryOrEmpty(const BvArray<BvString>& list, int index) {
  return index < list.length() ? list[index] : BvString();
}

// The file holds the seconds as a double; the note keeps whole seconds in 16 bits.
std::uint16_t wholeSeconds(double seconds) {
  if (!(seconds > 0.0))
    return 0;
  constexpr double kMost = std::numeric_limits<std::uint16_t>::max();
  return static_cast<std::uint16_t>(seconds >= kMost ? kMost : std::trunc(seconds));
}

// Every step runs for every type: members a type does not carry give the record's defaults.
void applyCommonFields(const NoteRecord& record, QXNoteBase* note) {
  note->SetID(record.localId);
  note->SetTextColorIndex(record.textcolor);
  note->setColorIndex(record.linecolor, true);
  note->SetTextSize(record.textsize);
  note->SetHatchColorIndex(record.hatchcolor);
  note->SetLineWeight(record.lineweight);
  (void)note->setLinetype(record.linetype.c_str(), true);
  note->SetDrawBackgroud(record.drawbackground != 0);
  note->SetVersionInJson(record.noteVersion);
  note->SetUserID(record.userId);
  const BvDbObjectId textStyle = GetNoteTextStyle();
  if (!textStyle.isNull())
    (void)note->SetTextStyle(textStyle);
}

void applyLine(const NoteRecord& record, QXNoteLine* line) {
  line->SetStartPoint(record.ptstart);
  line->SetEndPoint(record.ptend);
}

void applyRect(const NoteRecord& record, QXNoteRect* rect) {
  rect->SetRotation(record.rotation);
  rect->SetPoint(record.ptstart, record.ptend);
}

void applyHandDraw(const NoteRecord& record, QXNoteHandDrawLine* stroke) {
  stroke->SetPointList(record.ptlist);
  stroke->SetClosed(record.closed != 0);
}

void applyText(const NoteRecord& record, QXNoteText* text) {
  text->SetText(record.text);
  text->SetTextPosition(record.textposition);
  text->SetRotation(record.rotation);
}

void applyPicture(const NoteRecord& record, QXNotePictrue* picture) {
  picture->SetPosition(record.ptstart);
  for (int i = 0; i < record.localPaths.length(); ++i)
    picture->AddFile(record.localPaths[i], entryOrEmpty(record.comments, i));
}

void applyVideo(const NoteRecord& record, QXNoteVideo* video) {
  video->SetPosition(record.ptstart);
  for (int i = 0; i < record.localPaths.length(); ++i)
    video->AddFile(record.localPaths[i], entryOrEmpty(record.fileKeys, i),
                   entryOrEmpty(record.comments, i));
  for (const BvString& cover : record.coverLocalPaths)
    video->AddCoverFile(cover);
  for (const double seconds : record.seconds)
    video->AddFileSecond(seconds);
}

// The class tests run from derived to base class, so each note takes its own row.
void applyTypedFields(const NoteRecord& record, QXNoteBase* note) {
  if (QXNoteArrow* arrow = QXNoteArrow::cast(note)) {
    applyLine(record, arrow);
    arrow->SetArrowSize(record.arrowsize);
  } else if (QXNoteLine* line = QXNoteLine::cast(note)) {
    applyLine(record, line);
  } else if (QXNoteRect* rect = QXNoteRect::cast(note)) {
    applyRect(record, rect);  // ellipses included: they take the rectangle's row
  } else if (QXNoteHandDrawLine* stroke = QXNoteHandDrawLine::cast(note)) {
    applyHandDraw(record, stroke);  // clouds included
  } else if (QXNoteLeader* leader = QXNoteLeader::cast(note)) {
    applyText(record, leader);
    leader->SetLeaderPoint(record.ptstart);
    leader->SetRotation(UcsToWcs(0.0));
  } else if (QXNoteText* text = QXNoteText::cast(note)) {
    applyText(record, text);
  } else if (QXNoteVoice* voice = QXNoteVoice::cast(note)) {
    applyPicture(record, voice);
    if (!record.seconds.isEmpty())
      voice->SetSeconds(wholeSeconds(record.seconds[0]));
  } else if (QXNotePictrue* picture = QXNotePictrue::cast(note)) {
    applyPicture(record, picture);
  } else if (QXNoteVideo* video = QXNoteVideo::cast(note)) {
    applyVideo(record, video);
  }
}

}  // namespace

void NoteStore::NoteFromRecord(const NoteRecord& record, QXNoteBase* note) {
  applyCommonFields(record, note);
  applyTypedFields(record, note);
}
