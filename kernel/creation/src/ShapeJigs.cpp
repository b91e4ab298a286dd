// The four two-point note jigs: each creates its note, then runs the shared placement; update
// moves the dragged point of the note.
#include <creation/ShapeJigs.h>

#include <creation/NextNoteId.h>
#include <creation/NoteProperties.h>

namespace {
// Each run prepares its note and property panel, then leaves the picking, dragging and appending
// to PlaceLine or PlaceCorners. The panel scope is local to the run, so a cancelled pick still
// hides the panel on return. During the drag, update is the only step that differs by note type.
constexpr double kArrowSize = 22.5;
}  // namespace

BvDbObjectId JigLine::Run() {
  NotePanelScope panel(NoteTypeLine);
  QXNoteLine* note = note_.create();
  // The ID is computed, not reserved: if the highest is 41 the note gets 42, and after a cancelled
  // run the next note can get 42 again.
  note->SetID(NextNoteId());
  return PlaceLine(*note, panel);
}

bool JigLine::update() {
  note_->SetEndPoint(currentPoint());
  return true;
}

BvDbObjectId JigArrow::Run() {
  NotePanelScope panel(NoteTypeArrow);
  QXNoteArrow* note = note_.create();
  note->SetID(NextNoteId());
  note->SetArrowSize(kArrowSize);
  return PlaceLine(*note, panel);
}

bool JigArrow::update() {
  note_->SetEndPoint(currentPoint());
  return true;
}

BvDbObjectId JigRectangle::Run() {
  QXNoteRect* note = note_.create();
  note->SetID(NextNoteId());
  NotePanelScope panel(NoteTypeRect);
  return PlaceCorners(*note, firstCorner_, panel);
}

bool JigRectangle::update() {
  // PlaceCorners has filled firstCorner_ in world coordinates before the drag calls this.
  note_->SetPoint(firstCorner_, currentPoint());
  return true;
}

BvDbObjectId JigEllipse::Run() {
  QXNoteEllipse* note = note_.create();
  note->SetID(NextNoteId());
  NotePanelScope panel(NoteTypeEllipse);
  return PlaceCorners(*note, firstCorner_, panel);
}

bool JigEllipse::update() {
  note_->SetPoint(firstCorner_, currentPoint());
  return true;
}
