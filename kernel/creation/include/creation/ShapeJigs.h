// The jigs of the two-point notes: a line, an arrow, a rectangle and an ellipse. Each picks its
// first point, then drags the second while the note follows the cursor.
#pragma once

#include <creation/JigGraph.h>
#include <creation/JigNote.h>

#include <noteobject/QXNoteArrow.h>
#include <noteobject/QXNoteEllipse.h>
#include <noteobject/QXNoteLine.h>
#include <noteobject/QXNoteRect.h>

// QXNZX: a line note from the start point to the dragged end point, with a rubber band.
class JigLine : public JigGraph {
public:
  explicit JigLine(NoteStore& store) : JigGraph(store, NoteTypeLine) {}
  BvDbObjectId Run() override;
  bool update() override;
  BvDbEntity* entity() const override { return note_.get(); }

private:
  JigNote<QXNoteLine> note_;
};

// QXNJT: an arrow note, like a line note with an arrow head of 22.5 drawing units.
class JigArrow : public JigGraph {
public:
  explicit JigArrow(NoteStore& store) : JigGraph(store, NoteTypeArrow) {}
  BvDbObjectId Run() override;
  bool update() override;
  BvDbEntity* entity() const override { return note_.get(); }

private:
  JigNote<QXNoteArrow> note_;
};

// QXNJX: a rectangle note between the first corner and the dragged one, along the user
// coordinate system; no rubber band.
class JigRectangle : public JigGraph {
public:
  explicit JigRectangle(NoteStore& store) : JigGraph(store, NoteTypeRect) {}
  BvDbObjectId Run() override;
  bool update() override;
  BvDbEntity* entity() const override { return note_.get(); }

private:
  JigNote<QXNoteRect> note_;
  BvGePoint3d firstCorner_;
};

// QXNTY: an ellipse note inscribed in the rectangle of the two corners.
class JigEllipse : public JigGraph {
public:
  explicit JigEllipse(NoteStore& store) : JigGraph(store, NoteTypeEllipse) {}
  BvDbObjectId Run() override;
  bool update() override;
  BvDbEntity* entity() const override { return note_.get(); }

private:
  JigNote<QXNoteEllipse> note_;
  BvGePoint3d firstCorner_;
};
