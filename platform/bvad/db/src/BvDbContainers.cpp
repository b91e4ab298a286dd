// Objects that change only by getting children.
#include <db/BvDbContainers.h>

#include <bvad/BvDbBlockTable.h>
#include <bvad/BvDbDictionary.h>
#include <bvad/BvDbSymbolTable.h>

// Casts to each container class in turn; a single match is enough, and subclasses of these classes
// count too.
bool bvdb_internal::holdsOnlyChildren(const BvDbObject& object) {
  return BvDbSymbolTable::cast(&object) != nullptr || BvDbDictionary::cast(&object) != nullptr ||
         BvDbBlockTableRecord::cast(&object) != nullptr;
}
