// Whether a note changed between the data file and the drawing, and taking over its changes.
#include <store/record/RecordChanges.h>

#include "TextCompare.h"
#include "record/NoteKindSteps.h"
#include "record/RecordKinds.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kNumberTolerance = 0.001;
constexpr BvGeTol kPointTolerance(0.0001, 0.0001);

bool nearlyEqual(double a, double b) { return std::fabs(a - b) <= kNumberTolerance; }

bool samePoint(const BvGePoint3d& a, const BvGePoint3d& b) {
  return a.isEqualTo(b, kPointTolerance);
}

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

bool SameMedia(const NoteRecord& a, const NoteRecord& b) {
  return samePoint(a.ptstart, b.ptstart) && a.style.backgroundColor == b.style.backgroundColor;
}

}  // namespace store_detail

bool RecordsEqual(const NoteRecord& a, const NoteRecord& b) {
  if (a.localId != b.localId || a.noteType != b.noteType || a.review != b.review ||
      a.unreadableReview != b.unreadableReview)
    return false;
  const store_detail::RecordKind* kind = store_detail::FindRecordKind(a.noteType);
  return kind == nullptr || kind->sameContent(a, b);
}

void MergeRecord(NoteRecord& fileRecord, const NoteRecord& drawingRecord) {
  // Nothing either side wrote into the review is lost, whichever values the rest keeps.
  std::optional<NoteReview> review = MergeNoteReviews(fileRecord.review, drawingRecord.review);
  // A note written by a newer note version keeps the file's values.
  if (fileRecord.noteVersion <= drawingRecord.noteVersion) {
    const std::int64_t userId = fileRecord.userId;
    const NoteState state = fileRecord.state;
    std::string fileUnreadable = std::move(fileRecord.unreadableReview);
    fileRecord = drawingRecord;
    fileRecord.userId = userId;
    fileRecord.state = state;
    if (fileRecord.unreadableReview.empty())
      fileRecord.unreadableReview = std::move(fileUnreadable);
  }
  fileRecord.review = std::move(review);
  if (fileRecord.review)
    fileRecord.unreadableReview.clear();
}

std::optional<NoteReview> MergeNoteReviews(const std::optional<NoteReview>& file,
                                           const std::optional<NoteReview>& drawing) {
  if (!file || !drawing)
    return drawing ? drawing : file;
  // Status and modified time come from the later change; the drawing's wins a tie.
  NoteReview merged = file->modified > drawing->modified ? *file : *drawing;
  merged.author = file->author;
  merged.created = file->created;
  merged.comments = file->comments;
  for (const NoteReviewComment& comment : drawing->comments) {
    const bool known = std::any_of(merged.comments.begin(), merged.comments.end(),
                                   [&](const NoteReviewComment& c) { return c.id == comment.id; });
    if (!known)
      merged.comments.push_back(comment);
  }
  // The thread reads in the order it was written; comments of one time keep the file's order.
  std::stable_sort(
      merged.comments.begin(), merged.comments.end(),
      [](const NoteReviewComment& a, const NoteReviewComment& b) { return a.time < b.time; });
  return merged;
}
