// The host's access to a symbol table's records without opening the table.
#pragma once

#include <bvad/BvDbObjectId.h>
#include <bvad/BvDbSymbolTable.h>

#include <vector>

class BvDbSymbolTableAccess {
public:
  // The record ids in table order, erased ones included.
  static std::vector<BvDbObjectId>& records(BvDbSymbolTable& table) { return table.records_; }
  static const std::vector<BvDbObjectId>& records(const BvDbSymbolTable& table) {
    return table.records_;
  }
};
