// BvDbAttribute: a text with a tag, owned by the block reference that lists it.
#pragma once

#include <bvad/BvDbText.h>

class BvDbAttribute : public BvDbText {
  BVRX_DECLARE_MEMBERS(BvDbAttribute);

public:
  BvString tag() const;
  // eInvalidInput for an empty tag.
  Bvad::ErrorStatus setTag(const wchar_t* tag);

  Bvad::ErrorStatus dwgOutFields(BvDbDwgFiler& filer) const override;
  Bvad::ErrorStatus dwgInFields(BvDbDwgFiler& filer) override;

private:
  BvString tag_ = L"TAG";
};
