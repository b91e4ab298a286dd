// BvDbLayoutManager: the layouts of a database and which one is current.
#pragma once

#include <bvad/BvDbObjectId.h>
#include <bvad/BvErrorStatus.h>
#include <bvad/BvString.h>

#include <vector>

// Every call works on the given database, or on the host's working database when it is null.
class BvDbLayoutManager {
public:
  // The block table record of the current layout (model space while "Model" is current).
  BvDbObjectId getActiveLayoutBTRId(const BvDbDatabase* database = nullptr) const;
  // The current layout's name; with allowModel false the empty name while "Model" is current.
  BvString findActiveLayout(bool allowModel, const BvDbDatabase* database = nullptr) const;
  BvDbObjectId getActiveLayoutId(const BvDbDatabase* database = nullptr) const;

  // Makes the layout current; eKeyNotFound for an unknown or erased layout.
  Bvad::ErrorStatus setCurrentLayoutId(BvDbObjectId layoutId);
  Bvad::ErrorStatus setCurrentLayout(const wchar_t* name, BvDbDatabase* database = nullptr);

  // The layout of that name (letter case ignored), or the null id.
  BvDbObjectId findLayoutNamed(const wchar_t* name, const BvDbDatabase* database = nullptr) const;
  bool layoutExists(const wchar_t* name, const BvDbDatabase* database = nullptr) const;
  int countLayouts(const BvDbDatabase* database = nullptr) const;
  // The layouts that are not erased, in tab order.
  std::vector<BvDbObjectId> layoutIds(const BvDbDatabase* database = nullptr) const;

  // Makes a new layout with its own paper-space block table record; eDuplicateKey when the
  // name is taken.
  [[nodiscard]] Bvad::ErrorStatus createLayout(const wchar_t* name, BvDbObjectId& layoutId,
                                               BvDbObjectId& blockTableRecordId,
                                               BvDbDatabase* database = nullptr);
};
