// BvDbLayout: a named layout (the model tab or a paper sheet) bound to its block table record.
#pragma once

#include <bvad/BvDbObject.h>
#include <bvad/BvDbOpen.h>
#include <bvad/BvString.h>

#include <optional>

inline constexpr const wchar_t* kBvDbModelLayout = L"Model";

// Layouts live in the database's layout dictionary, which owns them.
class BvDbLayout : public BvDbObject {
  BVRX_DECLARE_MEMBERS(BvDbLayout);

public:
  Bvad::ErrorStatus getName(BvString& name) const;
  BvString getName() const;
  // Fails with eDuplicateKey when another layout of the database has that name.
  Bvad::ErrorStatus setName(const wchar_t* name);

  BvDbObjectId getBlockTableRecordId() const;
  // The order of the layout's tab; the model tab is 0.
  int getTabOrder() const;

  // The sheet's width and height in drawing units; none for the default sheet.
  struct PaperSize {
    double width = 0.0;
    double height = 0.0;
  };
  std::optional<PaperSize> paperSize() const;
  // eInvalidInput for a side that is not positive or not finite.
  Bvad::ErrorStatus setPaperSize(std::optional<PaperSize> size);

  Bvad::ErrorStatus dwgOutFields(BvDbDwgFiler& filer) const override;
  Bvad::ErrorStatus dwgInFields(BvDbDwgFiler& filer) override;

private:
  friend class BvDbLayoutAccess;
  BvString name_;
  BvDbObjectId blockTableRecordId_;
  int tabOrder_ = 0;
  std::optional<PaperSize> paperSize_;
};

using BvDbLayoutPointer = BvDbObjectPointer<BvDbLayout>;
