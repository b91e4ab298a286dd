// Taking the records of a drawing's notes, the first step of a save.
#include <store/record/NoteRecordConversion.h>

#include "NoteClasses.h"
#include "record/NoteKindSteps.h"
#include "record/NoteReadConstants.h"
#include "record/RecordKinds.h"
#include <drawing/NoteCollection.h>
#include <drawing/WorkingDatabase.h>
#include <notekind/NoteKinds.h>
#include <notekind/NoteStyleOnNote.h>

#include <bvad/BvDbBlockTable.h>
#include <bvad/BvDbHostApplicationServices.h>
#include <bvad/BvDbLayout.h>
#include <bvad/BvDbOpen.h>

namespace {

// Runs before the kind's own step, which may rework what is read here, as takeMarkerStyle does
// with the style. The note type is left to the caller.
void readCommonFields(const QXNoteBase* note, NoteRecord& record,
                      store_detail::NoteReadConstants& constants) {
  record.localId = note->GetID();
  record.style = ReadNoteStyle(*note);
  record.textsize = note->GetTextSize();
  record.userId = note->GetUserID();
  record.noteVersion = constants.objectVersion(*note);
  // The reference points into the constants' cache; both names are copied into the record, which
  // therefore does not depend on the cache's lifetime.
  const store_detail::NoteReadConstants::OwnerNames& owner = constants.ownerNames(note->blockId());
  record.spacename = owner.spacename;
  record.layoutname = owner.layoutname;
  // When no review can be read, whatever text the note holds under that application is kept as it
  // is, so that a save does not lose it. A record taken from a note thus never carries both forms.
  record.review = noteReview(*note);
  if (!record.review)
    record.unreadableReview = note->xData(kNoteReviewApplication);
}

// A media note's record keeps one colour, its marker's (the note's background colour), which
// the data file holds as "linecolor", and always draws its background.
void takeMarkerStyle(NoteStyle& style) {
  // Needs the style already read from the note, since the line colour is overwritten with the
  // background colour found there.
  style.color = style.backgroundColor;
  style.drawBackground = 1;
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
  // Stored as exactly 1 or 0, because SameHandDraw compares the two numbers directly, while
  // ApplyHandDraw takes any nonzero value as closed.
  record.closed = stroke.IsClosed() ? 1 : 0;
}

void ReadText(const QXNoteBase& note, NoteRecord& record) {
  const auto& text = static_cast<const QXNoteText&>(note);
  record.text = text.GetText();
  record.rotation = text.GetRotation();
  record.textposition = text.GetTextPosition();
}

// Only the leader point is added to the text fields. The record's ptend is not set, and SameLeader
// does not look at it.
void ReadLeader(const QXNoteBase& note, NoteRecord& record) {
  ReadText(note, record);
  record.ptstart = static_cast<const QXNoteLeader&>(note).GetLeaderPoint();
}

void ReadPicture(const QXNoteBase& note, NoteRecord& record) {
  const auto& picture = static_cast<const QXNotePictrue&>(note);
  NoteMediaFiles& media = record.media();
  record.ptstart = picture.GetPosition();
  takeMarkerStyle(record.style);
  media.localPaths = picture.GetAllFile();
  media.comments = picture.GetAllComments();
}

// ReadPicture leaves the seconds alone, so on a fresh record the value appended here becomes entry
// 0, the one ApplyVoice reads. On a record already filled it would land behind the old value.
void ReadVoice(const QXNoteBase& note, NoteRecord& record) {
  ReadPicture(note, record);
  record.media().seconds.append(
      static_cast<double>(static_cast<const QXNoteVoice&>(note).GetSeconds()));
}

void ReadVideo(const QXNoteBase& note, NoteRecord& record) {
  const auto& video = static_cast<const QXNoteVideo&>(note);
  NoteMediaFiles& media = record.media();
  record.ptstart = video.GetPosition();
  takeMarkerStyle(record.style);
  media.localPaths = video.GetAllFile();
  media.comments = video.GetAllComments();
  media.coverLocalPaths = video.GetAllCoverFile();
  media.seconds = video.GetAllFileSecond();
}

}  // namespace store_detail

namespace store_detail {

// Names are stored even when the block could not be opened, so a failing block is tried once and
// then answers with empty names.
const NoteReadConstants::OwnerNames& NoteReadConstants::ownerNames(BvDbObjectId blockId) {
  const auto known = owners_.find(blockId);
  if (known != owners_.end())
    return known->second;
  OwnerNames names;
  if (const BvDbObjectPointer<BvDbBlockTableRecord> owner(blockId, BvDb::kForRead); owner) {
    wchar_t handle[17] = {};
    if (owner->handle().getIntoAsciiBuffer(handle, 17))
      names.spacename = handle;
    if (const BvDbObjectId layoutId = owner->getLayoutId(); !layoutId.isNull()) {
      const BvDbObjectPointer<BvDbLayout> layout(layoutId, BvDb::kForRead);
      if (layout)
        names.layoutname = layout->getName();
    }
  }
  // The returned reference stays valid while later blocks are added, since an unordered_map does
  // not move its elements when it grows. It ends with the constants object.
  return owners_.emplace(blockId, std::move(names)).first->second;
}

int NoteReadConstants::objectVersion(const QXNoteBase& note) {
  // One look-up serves both cases: the 0 is a placeholder, replaced at once when the class is new.
  // The key is the note's actual class, so a derived class gets its own entry rather than its
  // base's.
  const auto [entry, added] = versions_.try_emplace(note.isA(), 0);
  if (added)
    entry->second = note.GetObjectVersion();
  return entry->second;
}

}  // namespace store_detail

NoteRecord RecordFromNote(const QXNoteBase* note) {
  store_detail::NoteReadConstants constants;
  return store_detail::RecordFromNote(note, constants);
}

// A note of no known kind still yields a record, with the common fields filled and the note type
// at its default.
NoteRecord store_detail::RecordFromNote(const QXNoteBase* note, NoteReadConstants& constants) {
  NoteRecord record;
  readCommonFields(note, record, constants);
  // The class tests run from derived to base class, so each note takes its own row.
  if (const NoteKind* kind = FindNoteKindOf(*note)) {
    record.noteType = kind->type;
    FindRecordKind(kind->type)->readFromNote(*note, record);
  }
  return record;
}
// Appends to both lists and clears neither. The result tells whether this call added a record, not
// whether the list holds any: with 2 records before and 3 notes of which one fails to open, the
// list ends with 4 and the result is true.
bool CollectNoteRecords(BvDbDatabase* database, std::vector<NoteRecord>& records,
                        std::vector<BvDbObjectId>* noteIds) {
  const BvArray<BvDbObjectId> ids = CollectNotes(database);
  records.reserve(records.size() + static_cast<std::size_t>(ids.length()));
  const std::size_t before = records.size();
  store_detail::NoteReadConstants constants;
  for (const BvDbObjectId& noteId : ids) {
    const BvDbObjectPointer<QXNoteBase> note(noteId, BvDb::kForRead);
    if (!note)
      continue;
    // An id is appended only together with its record, so the ids added by this call match the
    // records added by it, place for place, even when notes were skipped.
    records.push_back(store_detail::RecordFromNote(note.get(), constants));
    if (noteIds != nullptr)
      noteIds->push_back(noteId);
  }
  return records.size() > before;
}
