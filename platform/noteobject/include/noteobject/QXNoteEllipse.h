// QXNoteEllipse: an ellipse note, inscribed in the rectangle of its two corners.
#pragma once

#include <noteobject/QXNoteRect.h>

class QXNOTEOBJECT_API QXNoteEllipse : public QXNoteRect {
  BVRX_DECLARE_MEMBERS(QXNoteEllipse);

public:
  QXNoteEllipse();
  ~QXNoteEllipse() override;

  void worldDraw(BvGiWorldDraw& draw) const override;
};
