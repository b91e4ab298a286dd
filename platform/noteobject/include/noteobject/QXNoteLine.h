// QXNoteLine: a straight line note from a start point to an end point.
#pragma once

#include <noteobject/QXNoteBase.h>

#include <bvad/BvGePoint3d.h>

// Keeps two world-space end points on top of the properties every note shares. The arrow note
// builds on this class by calling its transform, finite check and filing before handling its own
// field.
class QXNOTEOBJECT_API QXNoteLine : public QXNoteBase {
  BVRX_DECLARE_MEMBERS(QXNoteLine);

public:
  QXNoteLine();
  ~QXNoteLine() override;

  BvGePoint3d GetStartPoint() const;
  void SetStartPoint(const BvGePoint3d& point);
  BvGePoint3d GetEndPoint() const;
  void SetEndPoint(const BvGePoint3d& point);

  Bvad::ErrorStatus transformBy(const BvGeMatrix3d& transform) override;
  Bvad::ErrorStatus getGripPoints(BvArray<BvGePoint3d>& grips) const override;
  void worldDraw(BvGiWorldDraw& draw) const override;
  Bvad::ErrorStatus dwgOutFields(BvDbDwgFiler& filer) const override;
  Bvad::ErrorStatus dwgInFields(BvDbDwgFiler& filer) override;

protected:
  void setGripPoints(const BvArray<BvGePoint3d>& grips) override;
  // The base transformBy asks this before anything changes, so it has to cover every value this
  // class's transformBy would alter.
  bool StaysFiniteUnder(const BvGeMatrix3d& transform) const override;

private:
  BvGePoint3d startPoint_;
  BvGePoint3d endPoint_;
};
