// QXNoteText: a text note: a text at a position, along a rotation.
#pragma once

#include <noteobject/QXNoteBase.h>

#include <bvad/BvGePoint3d.h>
#include <bvad/BvString.h>

class QXNOTEOBJECT_API QXNoteText : public QXNoteBase {
  BVRX_DECLARE_MEMBERS(QXNoteText);

public:
  QXNoteText();
  ~QXNoteText() override;

  BvString GetText() const;
  void SetText(const BvString& text);

  // Where the text is inserted, world coordinates.
  BvGePoint3d GetTextPosition() const;
  void SetTextPosition(const BvGePoint3d& position);

  // The text's direction, radians counter-clockwise from the world x axis.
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
  BvString text_;
  BvGePoint3d textPosition_;
  double rotation_ = 0.0;
};
