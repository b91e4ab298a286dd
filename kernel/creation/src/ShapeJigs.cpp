// The four two-point note jigs: each creates its note, then runs the shared placement; update
// moves the dragged point of the note.
#include <creation/ShapeJigs.h>

#include <creation/NextNoteId.h>
#include <creation/NoteProperties.h>

namespace {
// Line and arrow notes go through PlaceLine, rectangles and ellipses through PlaceCorners, which
// prompt, drag and append. Each Run must create note_ first, since the placement writes to it and
// update dereferences it on the samples of the drag. The panel scope is opened here and ended by
// the placement once the properties are read.
constexpr double kArrowSize = 22.5;
}  // namespace

BvDbObjectId JigLine::Run() {
  NotePanelScope panel(store(), NoteTypeLine);
  QXNoteLine* note = note_.create();
  note->SetID(NextNoteId(store()));
  return PlaceLine(*note, panel);
}

bool JigLine::update() {
  // Only the end moves; PlaceLine has already fixed the start point.
  note_->SetEndPoint(currentPoint());
  return true;
}

BvDbObjectId JigArrow::Run() {
  NotePanelScope panel(store(), NoteTypeArrow);
  QXNoteArrow* note = note_.create();
  note->SetID(NextNoteId(store()));
  note->SetArrowSize(kArrowSize);
  return PlaceLine(*note, panel);
}

bool JigArrow::update() {
  note_->SetEndPoint(currentPoint());
  return true;
}

BvDbObjectId JigRectangle::Run() {
  QXNoteRect* note = note_.create();
  note->SetID(NextNoteId(store()));
  NotePanelScope panel(store(), NoteTypeRect);
  return PlaceCorners(*note, firstCorner_, panel);
}

bool JigRectangle::update() {
  // firstCorner_ was filled by PlaceCorners through its reference parameter, already in world
  // coordinates.
  note_->SetPoint(firstCorner_, currentPoint());
  return true;
}

BvDbObjectId JigEllipse::Run() {
  QXNoteEllipse* note = note_.create();
  note->SetID(NextNoteId(store()));
  NotePanelScope panel(store(), NoteTypeEllipse);
  return PlaceCorners(*note, firstCorner_, panel);
}

bool JigEllipse::update() {
  note_->SetPoint(firstCorner_, currentPoint());
  return true;
}
