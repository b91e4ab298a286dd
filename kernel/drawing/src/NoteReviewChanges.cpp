// The review of a new note, and the reply and status changes of the review commands.
#include <drawing/NoteReviewChanges.h>

#include <host/Reviewer.h>

#include <noteobject/QXNoteText.h>

#include <algorithm>

namespace {

// A change is dated now, but never before the change it follows: the review may have been
// changed last under a clock ahead of this one.
std::string changeTime(const NoteReview& review) {
  return std::max(ReviewTimeNow(), review.modified);
}

}  // namespace

std::wstring NoteDescription(const QXNoteBase& note) {
  const QXNoteText* text = QXNoteText::cast(&note);
  return text != nullptr ? std::wstring(text->GetText()) : std::wstring();
}

NoteReview NewNoteReview(const std::wstring& description) {
  NoteReview review;
  review.author = ReviewAuthor();
  review.created = review.modified = ReviewTimeNow();
  review.comments.push_back({NewReviewCommentId(), review.author, review.created, description});
  return review;
}

std::optional<NoteReview> ReviewToChange(const QXNoteBase& note) {
  if (std::optional<NoteReview> review = noteReview(note))
    return review;
  if (!note.xData(kNoteReviewApplication).empty())
    return std::nullopt;
  return NewNoteReview(NoteDescription(note));
}

void AddReviewReply(NoteReview& review, const std::wstring& text) {
  review.modified = changeTime(review);
  review.comments.push_back({NewReviewCommentId(), ReviewAuthor(), review.modified, text});
}

void SetReviewStatus(NoteReview& review, NoteReviewStatus status) {
  review.status = status;
  review.modified = changeTime(review);
}
