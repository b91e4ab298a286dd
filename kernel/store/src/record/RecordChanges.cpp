// Whether a note changed between the data file and the drawing, and taking over its changes.
#include <store/record/RecordChanges.h>

#include "TextCompare.h"
#include "record/NoteKindSteps.h"
#include "record/RecordKinds.h"

#include <algorithm>
#include <cmath>

namespace {

// The limit for single numbers, in the number's own unit: 2.5 and 2.5005 count as equal, 2.5 and
// 2.502 do not.
constexpr double kNumberTolerance = 0.001;
constexpr BvGeTol kPointTolerance(0.0001, 0.0001);

// A NaN on either side makes the result false, so such a record differs even from itself.
bool nearlyEqual(double a, double b) { return std::fabs(a - b) <= kNumberTolerance; }

bool samePoint(const BvGePoint3d& a, const BvGePoint3d& b) {
  return a.isEqualTo(b, kPointTolerance);
}

// Points are compared place by place, so the same outline begun at another point or drawn the
// other way round counts as different. Two empty lists are the same.
bool samePointList(const BvArray<BvGePoint3d>& a, const BvArray<BvGePoint3d>& b) {
  if (a.length() != b.length())
    return false;
  for (int i = 0; i < a.length(); ++i) {
    if (!samePoint(a[i], b[i]))
      return false;
  }
  return true;
}

bool sameStroke(const NoteRecord& a, const NoteRecord& b) {
  return nearlyEqual(a.style.lineWeight, b.style.lineWeight) &&
         store_detail::EqualIgnoringCase(a.style.linetype, b.style.linetype) &&
         a.style.color == b.style.color;
}

bool sameBackground(const NoteRecord& a, const NoteRecord& b) {
  return a.style.backgroundColor == b.style.backgroundColor &&
         a.style.drawBackground == b.style.drawBackground;
}

// The text must match exactly, case included, unlike the linetype name in sameStroke.
bool sameTextBody(const NoteRecord& a, const NoteRecord& b) {
  return nearlyEqual(a.rotation, b.rotation) && a.style.textColor == b.style.textColor &&
         nearlyEqual(a.textsize, b.textsize) && a.text == b.text &&
         samePoint(a.textposition, b.textposition);
}

}  // namespace

namespace store_detail {

bool SameLine(const NoteRecord& a, const NoteRecord& b) {
  return sameStroke(a, b) && samePoint(a.ptstart, b.ptstart) && samePoint(a.ptend, b.ptend);
}

bool SameArrow(const NoteRecord& a, const NoteRecord& b) {
  return sameStroke(a, b) && nearlyEqual(a.arrowsize, b.arrowsize) &&
         samePoint(a.ptstart, b.ptstart) && samePoint(a.ptend, b.ptend);
}

// The points are compared in their roles, so the same rectangle with its two corners exchanged
// counts as changed.
bool SameRect(const NoteRecord& a, const NoteRecord& b) {
  return sameStroke(a, b) && sameBackground(a, b) && samePoint(a.ptstart, b.ptstart) &&
         samePoint(a.ptend, b.ptend) && nearlyEqual(a.rotation, b.rotation);
}

bool SameHandDraw(const NoteRecord& a, const NoteRecord& b) {
  return sameStroke(a, b) && a.closed == b.closed && samePointList(a.ptlist, b.ptlist);
}

bool SameText(const NoteRecord& a, const NoteRecord& b) {
  return sameStroke(a, b) && sameBackground(a, b) && sameTextBody(a, b);
}

bool SameLeader(const NoteRecord& a, const NoteRecord& b) {
  // The leader's linetype and end point are not compared.
  return nearlyEqual(a.style.lineWeight, b.style.lineWeight) && samePoint(a.ptstart, b.ptstart) &&
         a.style.color == b.style.color && sameBackground(a, b) && sameTextBody(a, b);
}

// Position and marker colour decide alone; differing files, comments or seconds do not make two
// media records differ. The line colour needs no test of its own, as ReadPicture and ReadVideo
// copy it from the background colour.
bool SameMedia(const NoteRecord& a, const NoteRecord& b) {
  return samePoint(a.ptstart, b.ptstart) && a.style.backgroundColor == b.style.backgroundColor;
}

}  // namespace store_detail

// User id, state, note version and the space and layout names are not compared here. Records of a
// type without a row are equal once id, type and review agree.
bool RecordsEqual(const NoteRecord& a, const NoteRecord& b) {
  if (a.localId != b.localId || a.noteType != b.noteType || a.review != b.review ||
      a.unreadableReview != b.unreadableReview)
    return false;
  const store_detail::RecordKind* kind = store_detail::FindRecordKind(a.noteType);
  return kind == nullptr || kind->sameContent(a, b);
}

void MergeRecord(NoteRecord& fileRecord, const NoteRecord& drawingRecord,
                 const NoteRecord* loadedRecord) {
  // Nothing either side wrote into the review is lost, whichever values the rest keeps.
  std::optional<NoteReview> review =
      MergeNoteReviews(fileRecord.review, drawingRecord.review,
                       loadedRecord != nullptr ? &loadedRecord->review : nullptr);
  // A note written by a newer note version keeps the file's values.
  if (fileRecord.noteVersion <= drawingRecord.noteVersion) {
    // These belong to the file's side and are set aside before the whole record is overwritten by
    // the drawing's.
    const std::int64_t userId = fileRecord.userId;
    const NoteState state = fileRecord.state;
    std::string fileUnreadable = std::move(fileRecord.unreadableReview);
    fileRecord = drawingRecord;
    fileRecord.userId = userId;
    fileRecord.state = state;
    // The drawing's unreadable text takes precedence; the file's only fills the gap.
    if (fileRecord.unreadableReview.empty())
      fileRecord.unreadableReview = std::move(fileUnreadable);
  }
  // Done whichever side's values were kept: with file version 3 and drawing version 2 the fields
  // stay the file's, yet the drawing's new comments still arrive. A readable review then displaces
  // any raw text.
  fileRecord.review = std::move(review);
  if (fileRecord.review)
    fileRecord.unreadableReview.clear();
}

// A null loaded means the state at load is unknown; a pointer to an empty optional means the note
// was loaded without a review. The two lead to different results.
std::optional<NoteReview> MergeNoteReviews(const std::optional<NoteReview>& file,
                                           const std::optional<NoteReview>& drawing,
                                           const std::optional<NoteReview>* loaded) {
  // The file side has not moved since the load, so the drawing's is taken whole, even when it is
  // empty: a review removed there is removed. The next test is its mirror image.
  if (loaded != nullptr && file == *loaded)
    return drawing;
  if (loaded != nullptr && drawing == *loaded)
    return file;
  // Here both sides changed, or the load is unknown. A missing review then yields to the existing
  // one, so a removal loses against an edit.
  if (!file || !drawing)
    return drawing ? drawing : file;
  NoteReview merged = *file;
  merged.modified = std::max(file->modified, drawing->modified);
  // The status of the side that changed it since the load; when both did (or the load is not
  // known), of the later change.
  const NoteReview* before = loaded != nullptr && loaded->has_value() ? &**loaded : nullptr;
  // If only the file changed the status, it stays even when the drawing was modified later. If
  // both did, at times 100 and 120, the later one wins, and equal times go to the drawing.
  const bool fileChangedStatus = before == nullptr || file->status != before->status;
  const bool drawingChangedStatus = before == nullptr || drawing->status != before->status;
  if (!fileChangedStatus || (drawingChangedStatus && drawing->modified >= file->modified))
    merged.status = drawing->status;
  // Comments are matched by id alone: one present on both sides keeps the file's wording, and one
  // missing on either side is still in the result.
  for (const NoteReviewComment& comment : drawing->comments) {
    const bool known = std::any_of(merged.comments.begin(), merged.comments.end(),
                                   [&](const NoteReviewComment& c) { return c.id == comment.id; });
    if (!known)
      merged.comments.push_back(comment);
  }
  // The description stays first, whatever its time; the replies read in the order they were
  // written, those of one time in the file's order.
  const auto replies = merged.comments.begin() + (merged.comments.empty() ? 0 : 1);
  // Replies with times 9, 7, 9 become 7, 9, 9, the two 9s in their former order. The start is
  // taken after the last push_back, which could have invalidated it.
  std::stable_sort(
      replies, merged.comments.end(),
      [](const NoteReviewComment& a, const NoteReviewComment& b) { return a.time < b.time; });
  return merged;
}
