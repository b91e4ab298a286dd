// QXNotePictrue: a picture note: a marker at a position and picture files with comments.
#pragma once

#include <noteobject/QXNoteBase.h>

#include <bvad/BvArray.h>
#include <bvad/BvGePoint3d.h>
#include <bvad/BvString.h>

class QXNOTEOBJECT_API QXNotePictrue : public QXNoteBase {
  BVRX_DECLARE_MEMBERS(QXNotePictrue);

public:
  QXNotePictrue();
  ~QXNotePictrue() override;

  // Adds a file (a local path) with its comment; files and comments run index for index.
  void AddFile(const BvString& path, const BvString& comment);
  BvArray<BvString> GetAllFile() const;
  BvArray<BvString> GetAllComments() const;

  // Where the marker is, world coordinates.
  BvGePoint3d GetPosition() const;
  void SetPosition(const BvGePoint3d& position);

  Bvad::ErrorStatus transformBy(const BvGeMatrix3d& transform) override;
  Bvad::ErrorStatus getGripPoints(BvArray<BvGePoint3d>& grips) const override;
  void worldDraw(BvGiWorldDraw& draw) const override;
  Bvad::ErrorStatus dwgOutFields(BvDbDwgFiler& filer) const override;
  Bvad::ErrorStatus dwgInFields(BvDbDwgFiler& filer) override;

protected:
  void setGripPoints(const BvArray<BvGePoint3d>& grips) override;
  bool StaysFiniteUnder(const BvGeMatrix3d& transform) const override;

private:
  BvArray<BvString> files_;
  BvArray<BvString> comments_;
  BvGePoint3d position_;
};
