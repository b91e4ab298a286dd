// BvDbDictionary: named objects owned by a dictionary, names compared without regard to case.
#pragma once

#include <bvad/BvDbObject.h>
#include <bvad/BvString.h>

#include <utility>
#include <vector>

class BvDbDictionary : public BvDbObject {
  BVRX_DECLARE_MEMBERS(BvDbDictionary);

public:
  // The entry of that name whose object is not erased.
  [[nodiscard]] Bvad::ErrorStatus getAt(const wchar_t* name, BvDbObjectId& objectId) const;
  bool has(const wchar_t* name) const;

  // Makes object resident in the dictionary's database, owned by the dictionary, under name;
  // the dictionary must be open for write. The object stays open for write.
  [[nodiscard]] Bvad::ErrorStatus setAt(const wchar_t* name, BvDbObject* object,
                                        BvDbObjectId& objectId);

  // The entries in the order they were set, erased objects included.
  const std::vector<std::pair<BvString, BvDbObjectId>>& entries() const;

  Bvad::ErrorStatus dwgOutFields(BvDbDwgFiler& filer) const override;
  Bvad::ErrorStatus dwgInFields(BvDbDwgFiler& filer) override;

private:
  friend class BvDbDictionaryAccess;
  std::vector<std::pair<BvString, BvDbObjectId>> entries_;
};
