// The text and leader jigs.
#include <creation/TextJigs.h>

#include <creation/NextNoteId.h>
#include <creation/NoteProperties.h>

#include "SamplePoint.h"
#include "TextSettings.h"
#include "Texts.h"

#include <dialogs/NoteTextEditing.h>

#include <noteobject/NoteViewFunctions.h>

#include <bvad/BvEdPrompt.h>

namespace {
// Creates notes that carry text, taking the text from an editor before anything is appended. A
// text note is placed by one pick and needs no drag; a leader takes its leader point from a pick
// and its text position from a drag, and opens the editor afterwards. In both, a cancelled pick
// simply returns null, while leaving the editor without an acceptable text also sets retry_.
constexpr double kSmallestMove = 1e-6;
}  // namespace

BvDbObjectId JigText::Run() {
  NotePanelScope panel(store(), NoteTypeText);
  BvGePoint3d insertion;
  if (bvedGetPoint(nullptr, creation_texts::kTextInsertionPoint, insertion) != RTNORM)
    return BvDbObjectId::kNull;
  QXNoteText* note = note_.create();
  note->SetID(NextNoteId(store()));
  creation_detail::ApplyNewTextSettings(*note);
  // Converted to world coordinates right after the pick, before the editor opens.
  const BvGePoint3d worldInsertion = UcsToWcs(insertion);
  ApplyDefaultProperties(store(), NoteTypeText, note);
  panel.End();
  // Blanks or line breaks alone count as a text.
  if (EditNoteText(note) && !note->GetText().empty()) {
    note->SetTextPosition(worldInsertion);
    // Turns the angle zero of the user coordinate system into its world angle, so the text lies
    // along the current X axis.
    note->SetRotation(UcsToWcs(0.0));
    const BvDbObjectId id = append();
    OnAppended(id);
    return id;
  }
  // Reached when the editor is cancelled or the text is empty; nothing has been appended at this
  // point.
  retry_ = true;
  return BvDbObjectId::kNull;
}

// Run appends without calling drag(), so this stores no point.
BvEdJig::DragStatus JigText::sampler() {
  BvGePoint3d point;
  return acquirePoint(point);
}

BvDbObjectId JigLeader::Run() {
  QXNoteLeader* note = note_.create();
  note->SetID(NextNoteId(store()));
  creation_detail::ApplyNewTextSettings(*note);
  NotePanelScope panel(store(), NoteTypeLeader);
  BvGePoint3d leaderPoint;
  if (bvedGetPoint(nullptr, creation_texts::kStartPoint, leaderPoint) != RTNORM)
    return BvDbObjectId::kNull;
  ApplyDefaultProperties(store(), NoteTypeLeader, note);
  panel.End();
  // Has to precede drag(), because the sampler uses the note's leader point as its base point.
  note->SetLeaderPoint(UcsToWcs(leaderPoint));
  setDispPrompt(creation_texts::kTextInsertionPoint);
  if (drag() != kNormal)
    return BvDbObjectId::kNull;
  // A confirmed empty text is kept: the leader goes in all the same.
  if (!EditNoteText(note)) {
    retry_ = true;
    return BvDbObjectId::kNull;
  }
  const BvDbObjectId id = append();
  OnAppended(id);
  return id;
}

BvEdJig::DragStatus JigLeader::sampler() {
  BvGePoint3d point;
  const DragStatus status = acquirePoint(point, note_->GetLeaderPoint());
  if (status != kNormal)
    return status;
  // Moves under kSmallestMove report no change, which leaves textPosition_ as it was.
  if (!creation_detail::isFinitePoint(point) || point.distanceTo(textPosition_) < kSmallestMove)
    return kNoChange;
  textPosition_ = point;
  return kNormal;
}

bool JigLeader::update() {
  note_->SetTextPosition(textPosition_);
  return true;
}
