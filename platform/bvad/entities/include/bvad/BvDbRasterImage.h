// BvDbRasterImage: a picture from a file, placed on a parallelogram of the drawing.
#pragma once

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

  Bvad::ErrorStatus transformBy(const BvGeMatrix3d& transform) override;
  // The picture when its file lies beside the drawing (by the name's path from the drawing's
  // folder, else by its last part), otherwise its frame with the file's name inside.
  void worldDraw(BvGiWorldDraw& draw) const override;
  Bvad::ErrorStatus dwgOutFields(BvDbDwgFiler& filer) const override;
  Bvad::ErrorStatus dwgInFields(BvDbDwgFiler& filer) override;

private:
  BvString fileName_;
  Placement placement_;
};
