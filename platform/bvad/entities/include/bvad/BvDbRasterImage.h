// BvDbRasterImage: a picture from a file, placed on a parallelogram of the drawing.
#pragma once

#include <bvad/BvArray.h>
#include <bvad/BvDbEntity.h>
#include <bvad/BvString.h>

class BvDbRasterImage : public BvDbEntity {
  BVRX_DECLARE_MEMBERS(BvDbRasterImage);

public:
  // The picture's bottom left corner and its two sides: along its rows and up its columns.
  struct Placement {
    BvGePoint3d corner;
    BvGeVector3d width;
    BvGeVector3d height;
  };

  // The file as the drawing names it: a path of the machine that made the drawing, perhaps.
  const BvString& fileName() const;
  Bvad::ErrorStatus setFileName(const BvString& fileName);
  const Placement& placement() const;
  // eInvalidInput, and no change, for a number that is not finite.
  Bvad::ErrorStatus setPlacement(const Placement& placement);
  // The outline the picture is cut to, around it; none for the whole picture.
  const BvArray<BvGePoint3d>& clip() const;
  // eInvalidInput, and no change, for 1 or 2 points or one that is not finite.
  Bvad::ErrorStatus setClip(const BvArray<BvGePoint3d>& clip);

  Bvad::ErrorStatus transformBy(const BvGeMatrix3d& transform) override;
  // The picture, cut to its clip, when its file lies beside the drawing (by the name's path
  // from the drawing's folder, else by its last part), otherwise its frame (the clip, or the
  // picture's edges) with the file's name inside.
  void worldDraw(BvGiWorldDraw& draw) const override;
  Bvad::ErrorStatus dwgOutFields(BvDbDwgFiler& filer) const override;
  Bvad::ErrorStatus dwgInFields(BvDbDwgFiler& filer) override;

private:
  BvString fileName_;
  Placement placement_;
  BvArray<BvGePoint3d> clip_;
};
