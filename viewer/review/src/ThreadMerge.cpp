// The union of a note's comments with a PDF thread's replies, and its status.
#include "ThreadMerge.h"

#include "NoteAnnotations.h"

#include <algorithm>

namespace {

// Merges a thread in two passes: replies first, then the latest state. Each reply gets an id, is
// checked against the review's comments and is appended if new, so a later reply is also checked
// against those just added. The state is judged last, against a modified time the replies may have
// moved on.
bool sameComment(const NoteReviewComment& comment, const NoteReviewComment& other) {
  return comment.author == other.author && comment.time == other.time && comment.text == other.text;
}

bool idTaken(const NoteReview& review, const std::string& id) {
  return std::any_of(review.comments.begin(), review.comments.end(),
                     [&](const NoteReviewComment& existing) { return existing.id == id; });
}

// A reply without a name of its own (none, or "ID/" with nothing after) gets one from its
// place in the thread's replies, made unique among the review's comments.
std::string commentIdOf(const PdfReply& reply, const std::string& noteId, std::size_t index,
                        const NoteReview& review) {
  if (std::string named = commentIdOfReplyName(noteId, reply.name); !named.empty())
    return named;
  // The third reply becomes "pdf-3", or "pdf-3-2" and then "pdf-3-3" while those ids are taken.
  const std::string base = "pdf-" + std::to_string(index + 1);
  std::string id = base;
  for (int suffix = 2; idTaken(review, id); ++suffix)
    id = base + "-" + std::to_string(suffix);
  return id;
}

}  // namespace

ThreadMergeCount mergePdfThread(NoteReview& review, const PdfNoteThread& thread,
                                const std::string& noteId, const std::string& fallbackTime) {
  ThreadMergeCount count;
  for (std::size_t i = 0; i < thread.replies.size(); ++i) {
    const PdfReply& reply = thread.replies[i];
    const NoteReviewComment comment{commentIdOf(reply, noteId, i, review), reply.author,
                                    reply.time.empty() ? fallbackTime : reply.time, reply.text};
    // An id made up here is unique by construction, so a reply without a name can only be
    // recognised by its author, time and text.
    const bool known =
        idTaken(review, comment.id) || std::any_of(review.comments.begin(), review.comments.end(),
                                                   [&](const NoteReviewComment& existing) {
                                                     return sameComment(existing, comment);
                                                   });
    if (known)
      continue;
    review.comments.push_back(comment);
    // Times are compared as strings, which follows time order for ISO 8601 in UTC of one form. An
    // older reply leaves the modified time alone.
    review.modified = std::max(review.modified, comment.time);
    if (review.created.empty())
      review.created = comment.time;
    ++count.replies;
  }
  // The time must be strictly later, so a state without a time is never taken.
  if (const std::optional<PdfStateChange>& state = thread.latestState;
      state && state->status != review.status && state->time > review.modified) {
    review.status = state->status;
    review.modified = state->time;
    ++count.states;
  }
  return count;
}
