// The notes that follow a drawing to a new name, with the question and lines the user meets.
#include "FollowedNotes.h"

#include "Texts.h"

#include <store/identity/SiblingNotes.h>
#include <store/record/TextEncoding.h>

#include <host/NativePath.h>

#include <bvad/BvDbDatabase.h>
#include <bvad/BvEdPrintf.h>
#include <bvad/BvUiFrame.h>
#include <bvad/BvUiMessageBox.h>

#include <cwchar>
#include <vector>

namespace {

bool userWantsCopy(const BvString& drawingName) {
  // Sized for the format, the name inserted once and the terminating null; a question that
  // inserted the name twice could outgrow it, and swprintf would then fail.
  std::vector<wchar_t> question(std::wcslen(frame_texts::kCopyNotesQuestion) + drawingName.size() +
                                1);
  std::swprintf(question.data(), question.size(), frame_texts::kCopyNotesQuestion,
                drawingName.c_str());
  return bvuiMessageBox(kpsw_bvadMainWnd(), question.data(), frame_texts::kCopyNotesTitle,
                        BvUiMessageButtons::YesNo) == IDYES;
}

// Prints at most one line: an outcome that is neither done nor failed stays silent. The failed
// text must take the name first and the error message second.
void tell(const AdoptionOutcome& outcome, const wchar_t* done, const wchar_t* failed,
          const BvString& drawingName) {
  if (outcome.kind == AdoptionOutcome::Kind::kDone)
    bvutPrintf(done, drawingName.c_str());
  else if (outcome.kind == AdoptionOutcome::Kind::kFailed)
    bvutPrintf(failed, drawingName.c_str(), FromUtf8(outcome.error.message()).c_str());
}

}  // namespace

void FollowRenamedDrawingNotes(const BvDbDatabase& database, const BvString& noteFolder) {
  BvString drawingPath;
  // An existing note folder ends the search here, so notes already kept under the current name are
  // not replaced by a sibling's.
  if (database.fingerprintGuid().empty() || database.getFilename(drawingPath) != Bvad::eOk ||
      drawingPath.empty() || NativePathExists(noteFolder))
    return;
  const std::optional<SiblingNotes> sibling =
      FindSiblingNotes(drawingPath, database.fingerprintGuid(), database.revisionGuid());
  if (!sibling)
    return;
  // The sibling's drawing name, not that of the drawing being opened; the question and all four
  // result lines show it.
  const BvString& name = sibling->identity.drawingName;
  if (!sibling->drawingExists) {
    tell(AdoptSiblingNotes(*sibling, drawingPath, NoteAdoption::kMove), frame_texts::kNotesMoved,
         frame_texts::kNotesNotMoved, name);
    return;
  }
  // With the other drawing still there, its notes stay with it: Yes copies them, any other answer
  // changes nothing and prints nothing.
  if (userWantsCopy(name))
    tell(AdoptSiblingNotes(*sibling, drawingPath, NoteAdoption::kCopy), frame_texts::kNotesCopied,
         frame_texts::kNotesNotCopied, name);
}
