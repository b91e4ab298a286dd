// QXNoteHandDrawLine: a free-hand note, the points of a stroke, open or closed.
#pragma once

#include <noteobject/QXNoteBase.h>

#include <bvad/BvArray.h>
#include <bvad/BvGePoint3d.h>

class QXNOTEOBJECT_API QXNoteHandDrawLine : public QXNoteBase {
  BVRX_DECLARE_MEMBERS(QXNoteHandDrawLine);

public:
  QXNoteHandDrawLine();
  ~QXNoteHandDrawLine() override;

  // World coordinates, in stroke order. A list with a point that is not finite is ignored.
  void SetPointList(const BvArray<BvGePoint3d>& points);
  BvArray<BvGePoint3d> GetPointList() const;

  // Whether the last point joins the first.
  void SetClosed(bool closed);
  bool IsClosed() const;

  Bvad::ErrorStatus transformBy(const BvGeMatrix3d& transform) override;
  Bvad::ErrorStatus getGripPoints(BvArray<BvGePoint3d>& grips) const override;
  void worldDraw(BvGiWorldDraw& draw) const override;
  Bvad::ErrorStatus dwgOutFields(BvDbDwgFiler& filer) const override;
  Bvad::ErrorStatus dwgInFields(BvDbDwgFiler& filer) override;

protected:
  void setGripPoints(const BvArray<BvGePoint3d>& grips) override;
  bool StaysFiniteUnder(const BvGeMatrix3d& transform) const override;

private:
  BvArray<BvGePoint3d> points_;
  bool closed_ = false;
};
