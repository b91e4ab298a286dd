// Taking the records of a drawing's notes, the first step of a save.
#include <store/NoteStore.h>

#include "NoteClasses.h"
#include "record/NoteKindSteps.h"
#include "record/NoteKinds.h"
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

}  // namespace

namespace store_detail {

void ReadLine(const QXNoteBase& note, NoteRecord& record) {
  const auto& line = static_cast<const QXNoteLine&>(note);
  record.ptstart = line.GetStartPoint();
  record.ptend = line.GetEndPoint();
}

void ReadArrow(const QXNoteBase& note, NoteRecord& record) {
  ReadLine(note, record);
  record.arrowsize = static_cast<const QXNoteArrow&>(note).GetArrowSize();
}

void ReadRect(const QXNoteBase& note, NoteRecord& record) {
  const auto& rect = static_cast<const QXNoteRect&>(note);
  rect.GetPoint(&record.ptstart, &record.ptend);
  record.rotation = rect.GetRotation();
}

void ReadHandDraw(const QXNoteBase& note, NoteRecord& record) {
  const auto& stroke = static_cast<const QXNoteHandDrawLine&>(note);
  record.ptlist = stroke.GetPointList();
  record.closed = stroke.IsClosed() ? 1 : 0;
}

void ReadText(const QXNoteBase& note, NoteRecord& record) {
  const auto& text = static_cast<const QXNoteText&>(note);
  record.text = text.GetText();
  record.rotation = text.GetRotation();
  record.textposition = text.GetTextPosition();
}

void ReadLeader(const QXNoteBase& note, NoteRecord& record) {
  ReadText(note, record);
  record.ptstart = static_cast<const QXNoteLeader&>(note).GetLeaderPoint();
}

void ReadPicture(const QXNoteBase& note, NoteRecord& record) {
  const auto& picture = static_cast<const QXNotePictrue&>(note);
  record.ptstart = picture.GetPosition();
  record.linecolor = record.hatchcolor;
  record.drawbackground = 1;
  record.localPaths = picture.GetAllFile();
  record.comments = picture.GetAllComments();
}

void ReadVoice(const QXNoteBase& note, NoteRecord& record) {
  ReadPicture(note, record);
  record.seconds.append(static_cast<double>(static_cast<const QXNoteVoice&>(note).GetSeconds()));
}

void ReadVideo(const QXNoteBase& note, NoteRecord& record) {
  const auto& video = static_cast<const QXNoteVideo&>(note);
  record.ptstart = video.GetPosition();
  record.linecolor = record.hatchcolor;
  record.drawbackground = 1;
  record.localPaths = video.GetAllFile();
  record.comments = video.GetAllComments();
  record.coverLocalPaths = video.GetAllCoverFile();
  record.seconds = video.GetAllFileSecond();
}

}  // namespace store_detail

NoteRecord NoteStore::RecordFromNote(const QXNoteBase* note) {
  NoteRecord record;
  readCommonFields(note, record);
  // The class tests run from derived to base class, so each note takes its own row.
  if (const store_detail::NoteKind* kind = store_detail::FindNoteKindOf(*note)) {
    record.noteType = kind->type;
    kind->readFromNote(*note, record);
  }
  return record;
}
BvDbDatabase* NoteStore::SavedDatabase() const {
  return saveSource != nullptr ? saveSource : WorkingDatabase();
}

bool NoteStore::CollectRecords(std::vector<NoteRecord>& records,
                               std::vector<BvDbObjectId>* noteIds) const {
  const BvArray<BvDbObjectId> ids = CollectNotes(SavedDatabase());
  records.reserve(records.size() + static_cast<std::size_t>(ids.length()));
  const std::size_t before = records.size();
  for (const BvDbObjectId& noteId : ids) {
    const BvDbObjectPointer<QXNoteBase> note(noteId, BvDb::kForRead);
    if (!note)
      continue;
    records.push_back(RecordFromNote(note.get()));
    if (noteIds != nullptr)
      noteIds->push_back(noteId);
  }
  return records.size() > before;
}
