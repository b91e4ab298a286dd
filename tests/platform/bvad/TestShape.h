// TestShape: an entity class of the tests, declared and filed as a module's class would be.
#pragma once

#include <bvad/BvDbEntity.h>

class TestShape : public BvDbEntity {
  BVRX_DECLARE_MEMBERS(TestShape);

public:
  const BvString& label() const {
    assertReadEnabled();
    return label_;
  }
  void setLabel(const BvString& label) {
    assertWriteEnabled();
    label_ = label;
  }
  const BvArray<BvGePoint3d>& corners() const {
    assertReadEnabled();
    return corners_;
  }
  void setCorners(const BvArray<BvGePoint3d>& corners) {
    assertWriteEnabled();
    corners_ = corners;
  }

  Bvad::ErrorStatus dwgOutFields(BvDbDwgFiler& filer) const override {
    BvDbEntity::dwgOutFields(filer);
    filer.writeString("label", label_);
    filer.writePoints("corners", corners_);
    return filer.status();
  }
  Bvad::ErrorStatus dwgInFields(BvDbDwgFiler& filer) override {
    BvDbEntity::dwgInFields(filer);
    static_cast<void>(filer.readString("label", label_) && filer.readPoints("corners", corners_));
    return filer.status();
  }

private:
  BvString label_;
  BvArray<BvGePoint3d> corners_;
};

// A subclass without data of its own.
class TestSquare : public TestShape {
  BVRX_DECLARE_MEMBERS(TestSquare);
};
