// The host's access to a block table record's entities and layout without opening the record.
#pragma once

#include <bvad/BvDbBlockTable.h>
#include <bvad/BvDbObjectId.h>

#include <vector>

class BvDbBlockTableRecordAccess {
public:
  // The entity ids in order, erased ones included.
  static std::vector<BvDbObjectId>& entities(BvDbBlockTableRecord& block) {
    return block.entities_;
  }
  static const std::vector<BvDbObjectId>& entities(const BvDbBlockTableRecord& block) {
    return block.entities_;
  }
  // The layout whose space the record is; null for a named block.
  static BvDbObjectId layoutId(const BvDbBlockTableRecord& block) { return block.layoutId_; }
  static void setLayoutId(BvDbBlockTableRecord& block, BvDbObjectId layoutId) {
    block.layoutId_ = layoutId;
  }
};
