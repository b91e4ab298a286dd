// QXNoteCloudLine: a revision cloud note: arcs between successive points of its stroke.
#pragma once

#include <noteobject/QXNoteHandDrawLine.h>

class QXNOTEOBJECT_API QXNoteCloudLine : public QXNoteHandDrawLine {
  BVRX_DECLARE_MEMBERS(QXNoteCloudLine);

public:
  QXNoteCloudLine();
  ~QXNoteCloudLine() override;

  void worldDraw(BvGiWorldDraw& draw) const override;
};
