// The host's access to a symbol table record's name without opening the record.
#pragma once

#include <bvad/BvDbSymbolTable.h>
#include <bvad/BvString.h>

class BvDbSymbolTableRecordAccess {
public:
  static const BvString& name(const BvDbSymbolTableRecord& record) { return record.name_; }
};
