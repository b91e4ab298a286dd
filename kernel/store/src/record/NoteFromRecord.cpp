// Giving a new note entity the properties of a record, the mapping that loading applies.
#include <store/record/NoteRecordConversion.h>

#include "NoteClasses.h"
#include "record/NoteKindSteps.h"
#include "record/NoteLoadConstants.h"
#include "record/RecordKinds.h"
#include <notekind/NoteKinds.h>
#include <notekind/NoteStyleOnNote.h>

#include <noteobject/NoteViewFunctions.h>

#include <cmath>
#include <limits>

namespace {

// The lists of a medium run in parallel with its paths but may be shorter, so a place past the end
// counts as an empty entry. Only the upper end is tested; callers count up from 0.
BvString entryOrEmpty(const BvArray<BvString>& list, int index) {
  return index < list.length() ? list[index] : BvString();
}

// The file holds the seconds as a double; the note keeps whole seconds in 16 bits.
std::uint16_t wholeSeconds(double seconds) {
  // Written as a negated test so that a NaN, for which every comparison is false, gives 0 too
  // instead of reaching the cast.
  if (!(seconds > 0.0))
    return 0;
  // Limited before the cast, because converting a double outside the target's range is undefined.
  // So 12.9 gives 12 and 70000.0 gives 65535.
  constexpr double kMost = std::numeric_limits<std::uint16_t>::max();
  return static_cast<std::uint16_t>(seconds >= kMost ? kMost : std::trunc(seconds));
}

// Every step runs for every type: members a type does not carry give the record's defaults.
void applyCommonFields(const NoteRecord& record, QXNoteBase* note,
                       store_detail::NoteLoadConstants& constants) {
  note->SetID(record.localId);
  ApplyNoteStyle(record.style, *note, constants.linetypes());
  note->SetTextSize(record.textsize);
  note->SetVersionInJson(record.noteVersion);
  note->SetUserID(record.userId);
  const BvDbObjectId textStyle = constants.textStyle();
  // Without a usable text style the note keeps the one it has. The constants remember a null
  // answer as well, so it is not asked for again during the load.
  if (!textStyle.isNull())
    (void)note->SetTextStyle(textStyle);
  // A readable review wins. Otherwise the raw text goes back onto the note under the review
  // application's name, where readCommonFields picks it up again at a save. With neither, the
  // note's review data is left alone.
  if (record.review)
    setNoteReview(*note, *record.review);
  else if (!record.unreadableReview.empty())
    (void)note->setXData(kNoteReviewApplication, record.unreadableReview);
}

}  // namespace

namespace store_detail {

// The cast is unchecked, here and in the steps below: the note must be of the class whose table
// row led here.
void ApplyLine(const NoteRecord& record, QXNoteBase& note) {
  auto& line = static_cast<QXNoteLine&>(note);
  line.SetStartPoint(record.ptstart);
  line.SetEndPoint(record.ptend);
}

void ApplyArrow(const NoteRecord& record, QXNoteBase& note) {
  ApplyLine(record, note);
  static_cast<QXNoteArrow&>(note).SetArrowSize(record.arrowsize);
}

void ApplyRect(const NoteRecord& record, QXNoteBase& note) {
  auto& rect = static_cast<QXNoteRect&>(note);
  rect.SetRotation(record.rotation);
  rect.SetPoint(record.ptstart, record.ptend);
}

void ApplyHandDraw(const NoteRecord& record, QXNoteBase& note) {
  auto& stroke = static_cast<QXNoteHandDrawLine&>(note);
  stroke.SetPointList(record.ptlist);
  stroke.SetClosed(record.closed != 0);
}

void ApplyText(const NoteRecord& record, QXNoteBase& note) {
  auto& text = static_cast<QXNoteText&>(note);
  text.SetText(record.text);
  text.SetTextPosition(record.textposition);
  text.SetRotation(record.rotation);
}

// Order matters: ApplyText sets the record's rotation, which the last step then replaces by the
// UCS's zero direction in world terms.
void ApplyLeader(const NoteRecord& record, QXNoteBase& note) {
  ApplyText(record, note);
  auto& leader = static_cast<QXNoteLeader&>(note);
  leader.SetLeaderPoint(record.ptstart);
  leader.SetRotation(UcsToWcs(0.0));
}

void ApplyPicture(const NoteRecord& record, QXNoteBase& note) {
  const NoteMediaFiles& media = record.media();
  auto& picture = static_cast<QXNotePictrue&>(note);
  picture.SetPosition(record.ptstart);
  for (int i = 0; i < media.localPaths.length(); ++i)
    picture.AddFile(media.localPaths[i], entryOrEmpty(media.comments, i));
}

// Paths, comments and position go the picture's way. Only the first length counts, and a record
// without one leaves the note's seconds untouched.
void ApplyVoice(const NoteRecord& record, QXNoteBase& note) {
  const NoteMediaFiles& media = record.media();
  ApplyPicture(record, note);
  if (!media.seconds.isEmpty())
    static_cast<QXNoteVoice&>(note).SetSeconds(wholeSeconds(media.seconds[0]));
}

void ApplyVideo(const NoteRecord& record, QXNoteBase& note) {
  const NoteMediaFiles& media = record.media();
  auto& video = static_cast<QXNoteVideo&>(note);
  video.SetPosition(record.ptstart);
  for (int i = 0; i < media.localPaths.length(); ++i)
    video.AddFile(media.localPaths[i], entryOrEmpty(media.fileKeys, i),
                  entryOrEmpty(media.comments, i));
  // Covers and seconds are added by their own counts, so either list may be shorter or longer than
  // the list of files.
  for (const BvString& cover : media.coverLocalPaths)
    video.AddCoverFile(cover);
  for (const double seconds : media.seconds)
    video.AddFileSecond(seconds);
}

}  // namespace store_detail

// For a single note: the constants last for this call only. A load of many notes should share one
// set through the other overload.
void NoteFromRecord(const NoteRecord& record, QXNoteBase* note) {
  store_detail::NoteLoadConstants constants;
  store_detail::NoteFromRecord(record, note, constants);
}

void store_detail::NoteFromRecord(const NoteRecord& record, QXNoteBase* note,
                                  NoteLoadConstants& constants) {
  // The note's class picks the kind, not record.noteType. The record kind found for it is used
  // without a null test, so every type in the table of note kinds needs a record kind too.
  applyCommonFields(record, note, constants);
  // The class tests run from derived to base class, so each note takes its own row.
  if (const NoteKind* kind = FindNoteKindOf(*note))
    FindRecordKind(kind->type)->applyToNote(record, *note);
}
