// QXNoteArrow: a line note with an arrow head at its end point.
#pragma once

#include <noteobject/QXNoteLine.h>

class QXNOTEOBJECT_API QXNoteArrow : public QXNoteLine {
  BVRX_DECLARE_MEMBERS(QXNoteArrow);

public:
  QXNoteArrow();
  ~QXNoteArrow() override;

  // The size of the arrow head in drawing units; 22.5 for a new note. Scaled with the note.
  double GetArrowSize() const;
  void SetArrowSize(double arrowSize);

  Bvad::ErrorStatus transformBy(const BvGeMatrix3d& transform) override;
  void worldDraw(BvGiWorldDraw& draw) const override;
  Bvad::ErrorStatus dwgOutFields(BvDbDwgFiler& filer) const override;
  Bvad::ErrorStatus dwgInFields(BvDbDwgFiler& filer) override;

protected:
  bool StaysFiniteUnder(const BvGeMatrix3d& transform) const override;

private:
  double arrowSize_ = 22.5;
};
