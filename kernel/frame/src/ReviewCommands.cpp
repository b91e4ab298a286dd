// QXNSTATUS and QXNREPLY: the status of selected notes, and a reply to one note's thread. The
// host makes each command one undo group.
#include "CommandHandlers.h"

#include "NoteStyleChange.h"
#include "Texts.h"

#include <dialogs/NoteTextEditing.h>
#include <drawing/NoteLayerLock.h>
#include <drawing/NoteReviewChanges.h>

#include <noteobject/QXNoteBase.h>

#include <bvad/BvDbOpen.h>
#include <bvad/BvEdPrintf.h>
#include <bvad/BvEdPrompt.h>
#include <bvad/BvEdSelection.h>
#include <bvad/BvUiFrame.h>
#include <bvad/BvUtf8.h>

#include <functional>

namespace {

// The notes among the objects picked (at least one); when they hold none, a line says so.
BvArray<BvDbObjectId> notesPicked(const BvArray<BvDbObjectId>& ids) {
  BvArray<BvDbObjectId> notes = NotesAmong(ids);
  if (notes.isEmpty())
    bvutPrintf(L"%ls", frame_texts::kNoNoteSelected);
  return notes;
}

// The notes of the pick-first set, or else of the user's selection at prompt.
BvArray<BvDbObjectId> selectedNotes(const wchar_t* prompt) {
  BvArray<BvDbObjectId> ids = bvedPickfirstIds();
  if (!ids.isEmpty()) {
    bvedClearPickfirst();
    return notesPicked(ids);
  }
  if (bvedSelectObjects(ids, prompt) != RTNORM)
    return BvArray<BvDbObjectId>();
  return notesPicked(ids);
}

// A status word in any letter case; anything else asks again. None on Enter or Escape.
std::optional<NoteReviewStatus> askStatus() {
  while (true) {
    BvString answer;
    if (bvedGetString(frame_texts::kReviewStatusPrompt, answer) != RTNORM || answer.empty())
      return std::nullopt;
    if (std::optional<NoteReviewStatus> status = noteReviewStatusFromWord(bvToUtf8(answer)))
      return status;
    bvutPrintf(L"%ls", frame_texts::kUnknownReviewStatus);
  }
}

// The reply to the note: in the window in the text dialog, captioned with the note it answers;
// at a terminal or in a script on the command line.
std::optional<BvString> askReply(BvDbObjectId id) {
  BvString text;
  if (bvuiHasMainWindow()) {
    BvString caption;
    if (BvDbObjectPointer<QXNoteBase> note(id, BvDb::kForRead); note)
      caption = frame_texts::kReplyDialogCaption + note->GetID();
    if (!EditTextInDialog(text, caption))
      return std::nullopt;
  } else if (bvedGetString(frame_texts::kReplyTextPrompt, text) != RTNORM) {
    return std::nullopt;
  }
  return text;
}

// Changes the review of the note; a note whose review data cannot be read is left as it is,
// with a line. True when the note was changed.
bool changeReview(BvDbObjectId id, const std::function<void(NoteReview&)>& change) {
  BvDbObjectPointer<QXNoteBase> note(id, BvDb::kForWrite);
  if (!note)
    return false;
  std::optional<NoteReview> review = ReviewToChange(*note);
  if (!review) {
    bvutPrintf(frame_texts::kUnreadableReviewKept, note->GetID().c_str());
    return false;
  }
  change(*review);
  setNoteReview(*note, *review);
  return true;
}

}  // namespace

void ChangeReviewStatusCommand() {
  const BvArray<BvDbObjectId> notes = selectedNotes(frame_texts::kSelectNotes);
  if (notes.isEmpty())
    return;
  const std::optional<NoteReviewStatus> status = askStatus();
  if (!status)
    return;
  const NoteLayerUnlock unlocked;
  int changed = 0;
  for (const BvDbObjectId& id : notes)
    changed += changeReview(id, [&](NoteReview& review) { SetReviewStatus(review, *status); });
  bvutPrintf(frame_texts::kReviewStatusChanged, changed,
             bvFromUtf8(noteReviewStatusWord(*status)).c_str());
}

void ReplyToNoteCommand() {
  const BvArray<BvDbObjectId> notes = selectedNotes(frame_texts::kSelectOneNote);
  if (notes.isEmpty())
    return;
  if (notes.length() != 1) {
    bvutPrintf(L"%ls", frame_texts::kOneNoteOnly);
    return;
  }
  const std::optional<BvString> text = askReply(notes[0]);
  if (!text)
    return;
  if (text->find_first_not_of(L" \t\r\n") == BvString::npos) {
    bvutPrintf(L"%ls", frame_texts::kEmptyReply);
    return;
  }
  const NoteLayerUnlock unlocked;
  std::size_t comments = 0;
  const bool replied = changeReview(notes[0], [&](NoteReview& review) {
    AddReviewReply(review, *text);
    comments = review.comments.size();
  });
  if (!replied)
    return;
  const BvDbObjectPointer<QXNoteBase> note(notes[0], BvDb::kForRead);
  bvutPrintf(frame_texts::kReplyAdded, note->GetID().c_str(), comments);
}
