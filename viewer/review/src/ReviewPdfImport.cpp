// The import: read the PDF, find each named annotation's note by its ID, merge its thread, all
// in one undo group.
#include "ReviewPdfImport.h"

#include "AnnotationNames.h"
#include "ExportedDrawing.h"
#include "PdfReviewRead.h"
#include "SpaceNotes.h"
#include "ThreadMerge.h"

#include <bvad/BvApDocManager.h>
#include <bvad/BvDbOpen.h>
#include <bvad/BvDbUndo.h>
#include <bvad/BvUtf8.h>

#include <noteobject/QXNoteText.h>

#include <algorithm>
#include <map>

namespace {

constexpr wchar_t kUndoName[] = L"IMPORT REVIEW";

// While it lives, the drawing's document is locked for writing (when it has a document).
class DocumentWriteScope {
public:
  explicit DocumentWriteScope(BvDbDatabase& database)
      : document_(bvDocManagerPtr()->document(&database)) {
    locked_ = document_ != nullptr &&
              bvDocManagerPtr()->lockDocument(document_, BvAp::kWrite) == Bvad::eOk;
  }
  ~DocumentWriteScope() {
    if (locked_)
      static_cast<void>(bvDocManagerPtr()->unlockDocument(document_));
  }
  DocumentWriteScope(const DocumentWriteScope&) = delete;
  DocumentWriteScope& operator=(const DocumentWriteScope&) = delete;

private:
  BvApDocument* document_;
  bool locked_ = false;
};

std::string oneLine(std::string text) {
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

// The review the replies go into: the note's own; for a note without review data a new one,
// its thread starting with the description (the text of a text or leader note, else empty) so
// that the replies follow it; none for a note whose review data cannot be read, which the import
// leaves as it is.
std::optional<NoteReview> reviewToMerge(const QXNoteBase& note) {
  if (std::optional<NoteReview> review = noteReview(note))
    return review;
  if (!note.xData(kNoteReviewApplication).empty())
    return std::nullopt;
  NoteReview review;
  const QXNoteText* text = QXNoteText::cast(&note);
  review.comments.push_back(
      {"description", {}, {}, text != nullptr ? text->GetText() : BvString()});
  return review;
}

std::string counted(int count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

ReviewExchangeOutcome importReviewPdf(BvDbDatabase& database, const std::string& path,
                                      const std::string& shownName) {
  const PdfReviewRead read = readPdfReview(path);
  if (!read.error.empty())
    return {false, "cannot import the review of " + shownName +
                       ": it is not a PDF that can be read (" + oneLine(read.error) + ")"};
  if (const std::string drawing = exportedDrawingName(database);
      !read.drawing.empty() && read.drawing != drawing)
    return {false, "cannot import the review of " + shownName + ": it was exported from " +
                       read.drawing + ", not from " +
                       (drawing.empty() ? std::string("this new drawing") : drawing)};
  std::map<std::string, BvDbObjectId> notes;
  for (const auto& [note, name] : annotationNamesOfDrawing(database))
    notes.emplace(name, note);
  const bool ours = std::any_of(read.threads.begin(), read.threads.end(),
                                [&](const auto& thread) { return notes.contains(thread.first); });
  if (!ours)
    return {false, "cannot import the review of " + shownName +
                       ": it holds no annotation of a note of this drawing"};
  ThreadMergeCount total;
  int unreadable = 0;
  {
    const DocumentWriteScope lock(database);
    const BvDbUndoGroup group(&database, kUndoName);
    for (const auto& [noteId, thread] : read.threads) {
      const auto found = notes.find(noteId);
      if (found == notes.end() || (thread.replies.empty() && !thread.latestState))
        continue;
      BvDbObjectPointer<QXNoteBase> note(found->second, BvDb::kForRead);
      if (!note)
        continue;
      std::optional<NoteReview> review = reviewToMerge(*note);
      if (!review) {
        ++unreadable;
        continue;
      }
      // A copy: the merge moves the review's modified time on as it adds dated replies, and an
      // undated one falls back to the time before the import.
      const std::string before = review->modified;
      const ThreadMergeCount count = mergePdfThread(*review, thread, noteId, before);
      if (count.replies == 0 && count.states == 0)
        continue;
      // A new review's description dates from the review's start.
      if (NoteReviewComment& first = review->comments.front(); first.time.empty())
        first.time = review->created;
      if (note.open(found->second, BvDb::kForWrite) != Bvad::eOk)
        continue;
      setNoteReview(*note, *review);
      total.replies += count.replies;
      total.states += count.states;
    }
  }
  std::string line = "imported the review of " + shownName + ": " +
                     counted(total.replies, "reply", "replies") + ", " +
                     counted(total.states, "status change", "status changes");
  if (unreadable > 0)
    line += "; " + counted(unreadable, "note keeps", "notes keep") +
            " review data that cannot be read and is left as it is";
  return {true, line};
}
