// Taking the records of a drawing's notes, the first step of a save.
#include <store/NoteStore.h>

#include "NoteClasses.h"
#include <drawing/NoteCollection.h>
#include <drawing/WorkingDatabase.h>

#include <bvad/BvDbBlockTable.h>
#include <bvad/BvDbHostApplicationServices.h>
#include <bvad/BvDbLayout.h>
#include <bvad/BvDbOpen.h>

namespace {

// The owner block record's handle as text, and the name of its layout (empty for a plain block).
void readOwnerNames(const QXNoteBase* note, NoteRecord& record) {
  const BvDbObjectPointer<BvDbBlockTableRecord> owner(note->blockId(), BvDb::kForRead);
  if (!owner)
    return;
  wchar_t handle[17] = {};
  if (owner->handle().getIntoAsciiBuffer(handle, 17))
    record.spacename = handle;
  const BvDbObjectId layoutId = owner->getLayoutId();
  if (layoutId.isNull())
    return;
  const BvDbObjectPointer<BvDbLayout> layout(layoutId, BvDb::kForRead);
  if (layout)
    record.layoutname = layout->getName();
}

void readCommonFields(const QXNoteBase* note, NoteRecord& record) {
  record.localId = note->GetID();
  record.textcolor = note->GetTextColorIndex();
  record.linecolor = note->colorIndex();
  record.textsize = note->GetTextSize();
  record.hatchcolor = note->GetHatchColorIndex();
  record.lineweight = note->GetLineWeight();
  record.drawbackground = note->IsDrawBackgroud() ? 1 : 0;
  record.linetype = note->linetype();
  record.userId = note->GetUserID();
  record.noteVersion = note->GetObjectVersion();
  readOwnerNames(note, record);
}

void readLine(const QXNoteLine* line, NoteRecord& record) {
  record.ptstart = line->GetStartPoint();
  record.ptend = line->GetEndPoint();
}

void readRect(const QXNoteRect* rect, NoteRecord& record) {
  rect->GetPoint(&record.ptstart, &record.ptend);
  record.rotation = rect->GetRotation();
}

void readHandDraw(const QXNoteHandDrawLine* stroke, NoteRecord& record) {
  record.ptlist = stroke->GetPointList();
  record.closed = stroke->IsClosed() ? 1 : 0;
}

void readText(const QXNoteText* text, NoteRecord& record) {
  record.text = text->GetText();
  record.rotation = text->GetRotation();
  record.textposition = text->GetTextPosition();
}

void readPicture(const QXNotePictrue* picture, NoteRecord& record) {
  record.ptstart = picture->GetPosition();
  record.linecolor = record.hatchcolor;
  record.drawbackground = 1;
  record.localPaths = picture->GetAllFile();
  record.comments = picture->GetAllComments();
}

void readVideo(const QXNoteVideo* video, NoteRecord& record) {
  record.ptstart = video->GetPosition();
  record.linecolor = record.hatchcolor;
  record.drawbackground = 1;
  record.localPaths = video->GetAllFile();
  record.comments = video->GetAllComments();
  record.coverLocalPaths = video->GetAllCoverFile();
  record.seconds = video->GetAllFileSecond();
}

// The class tests run from derived to base class, so each note takes its own row.
void readTypedFields(const QXNoteBase* note, NoteRecord& record) {
  if (const QXNoteArrow* arrow = QXNoteArrow::cast(note)) {
    record.noteType = NoteTypeArrow;
    readLine(arrow, record);
    record.arrowsize = arrow->GetArrowSize();
  } else if (const QXNoteLine* line = QXNoteLine::cast(note)) {
    record.noteType = NoteTypeLine;
    readLine(line, record);
  } else if (const QXNoteEllipse* ellipse = QXNoteEllipse::cast(note)) {
    record.noteType = NoteTypeEllipse;
    readRect(ellipse, record);
  } else if (const QXNoteRect* rect = QXNoteRect::cast(note)) {
    record.noteType = NoteTypeRect;
    readRect(rect, record);
  } else if (const QXNoteCloudLine* cloud = QXNoteCloudLine::cast(note)) {
    record.noteType = NoteTypeCloudLine;
    readHandDraw(cloud, record);
  } else if (const QXNoteHandDrawLine* stroke = QXNoteHandDrawLine::cast(note)) {
    record.noteType = NoteTypeHandDrawLine;
    readHandDraw(stroke, record);
  } else if (const QXNoteLeader* leader = QXNoteLeader::cast(note)) {
    record.noteType = NoteTypeLeader;
    readText(leader, record);
    record.ptstart = leader->GetLeaderPoint();
  } else if (const QXNoteText* text = QXNoteText::cast(note)) {
    record.noteType = NoteTypeText;
    readText(text, record);
  } else if (const QXNoteVoice* voice = QXNoteVoice::cast(note)) {
    record.noteType = NoteTypeVoice;
    readPicture(voice, record);
    record.seconds.append(static_cast<double>(voice->GetSeconds()));
  } else if (const QXNotePictrue* picture = QXNotePictrue::cast(note)) {
    record.noteType = NoteTypePicture;
    readPicture(picture, record);
  } else if (const QXNoteVideo* video = QXNoteVideo::cast(note)) {
    record.noteType = NoteTypeVideo;
    readVideo(video, record);
  }
}

}  // namespace

NoteRecord NoteStore::RecordFromNote(const QXNoteBase* note) {
  NoteRecord record;
  readCommonFields(note, record);
  readTypedFields(note, record);
  return record;
}

bool NoteStore::CollectRecords(std::vector<NoteRecord>& records) const {
  BvDbDatabase* database = saveSource != nullptr ? saveSource : WorkingDatabase();
  const BvArray<BvDbObjectId> noteIds = CollectNotes(database);
  records.reserve(records.size() + static_cast<std::size_t>(noteIds.length()));
  const std::size_t before = records.size();
  for (const BvDbObjectId& noteId : noteIds) {
    const BvDbObjectPointer<QXNoteBase> note(noteId, BvDb::kForRead);
    if (note)
      records.push_back(RecordFromNote(note.get()));
  }
  return records.size() > before;
}
