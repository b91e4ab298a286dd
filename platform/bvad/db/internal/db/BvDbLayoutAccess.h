// The host's access to a layout's name and block table record without opening the layout.
#pragma once

#include <bvad/BvDbLayout.h>
#include <bvad/BvDbObjectId.h>
#include <bvad/BvString.h>

class BvDbLayoutAccess {
public:
  static void setName(BvDbLayout& layout, const BvString& name) { layout.name_ = name; }
  static BvDbObjectId blockTableRecordId(const BvDbLayout& layout) {
    return layout.blockTableRecordId_;
  }
  static void bindBlock(BvDbLayout& layout, BvDbObjectId blockTableRecordId, int tabOrder) {
    layout.blockTableRecordId_ = blockTableRecordId;
    layout.tabOrder_ = tabOrder;
  }
};
