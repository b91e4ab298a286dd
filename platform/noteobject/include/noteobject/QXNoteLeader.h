// QXNoteLeader: a text note with a leader line from a leader point to its text.
#pragma once

#include <noteobject/QXNoteText.h>

class QXNOTEOBJECT_API QXNoteLeader : public QXNoteText {
  BVRX_DECLARE_MEMBERS(QXNoteLeader);

public:
  QXNoteLeader();
  ~QXNoteLeader() override;

  // Where the leader line starts, world coordinates.
  BvGePoint3d GetLeaderPoint() const;
  void SetLeaderPoint(const BvGePoint3d& point);

  // True when the text position lies to the right of the leader point, seen along the
  // text's direction (a text position on the leader point counts as right).
  virtual bool IsTextInRight() const;

  Bvad::ErrorStatus transformBy(const BvGeMatrix3d& transform) override;
  Bvad::ErrorStatus getGripPoints(BvArray<BvGePoint3d>& grips) const override;
  void worldDraw(BvGiWorldDraw& draw) const override;
  Bvad::ErrorStatus dwgOutFields(BvDbDwgFiler& filer) const override;
  Bvad::ErrorStatus dwgInFields(BvDbDwgFiler& filer) override;

protected:
  void setGripPoints(const BvArray<BvGePoint3d>& grips) override;
  bool StaysFiniteUnder(const BvGeMatrix3d& transform) const override;

private:
  BvGePoint3d leaderPoint_;
};
