// QXNoteRect: a rectangle note between two opposite corners, its sides along its rotation.
#pragma once

#include <noteobject/QXNoteBase.h>

#include <bvad/BvGePoint3d.h>

class QXNOTEOBJECT_API QXNoteRect : public QXNoteBase {
  BVRX_DECLARE_MEMBERS(QXNoteRect);

public:
  QXNoteRect();
  ~QXNoteRect() override;

  // Two opposite corners, world coordinates. GetPoint fills the points it is given.
  void SetPoint(const BvGePoint3d& first, const BvGePoint3d& second);
  void GetPoint(BvGePoint3d* first, BvGePoint3d* second) const;

  // The direction of the first side, radians counter-clockwise from the world x axis.
  double GetRotation() const;
  void SetRotation(double rotation);

  Bvad::ErrorStatus transformBy(const BvGeMatrix3d& transform) override;
  Bvad::ErrorStatus getGripPoints(BvArray<BvGePoint3d>& grips) const override;
  void worldDraw(BvGiWorldDraw& draw) const override;
  Bvad::ErrorStatus dwgOutFields(BvDbDwgFiler& filer) const override;
  Bvad::ErrorStatus dwgInFields(BvDbDwgFiler& filer) override;

protected:
  void setGripPoints(const BvArray<BvGePoint3d>& grips) override;
  bool StaysFiniteUnder(const BvGeMatrix3d& transform) const override;

private:
  BvGePoint3d point1_;
  BvGePoint3d point2_;
  double rotation_ = 0.0;
};
