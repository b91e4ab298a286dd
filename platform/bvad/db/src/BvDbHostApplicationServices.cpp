// The host's application services and symbol utilities.
#include <bvad/BvDbHostApplicationServices.h>

#include <bvad/BvDbBlockTable.h>
#include <bvad/BvDbDatabase.h>
#include <bvad/BvDbLayoutManager.h>
#include <bvad/BvDbSymbolUtilities.h>

#include <db/BvDbObjectLookup.h>

BvDbHostApplicationServices* bvdbHostApplicationServices() {
  static BvDbHostAppServices services;
  return &services;
}

BvDbLayoutManager* BvDbHostApplicationServices::layoutManager() const {
  static BvDbLayoutManager manager;
  return &manager;
}

namespace BvDbSymbolUtilities {
namespace {

BvDbObjectId blockNamed(const BvDbDatabase* database, const wchar_t* name) {
  return database != nullptr ? bvdb_internal::recordNamed(database->blockTableId(), name)
                             : BvDbObjectId();
}

}  // namespace

BvDbObjectId Services::blockModelSpaceId(const BvDbDatabase* database) const {
  return blockNamed(database, kBvDbModelSpace);
}

BvDbObjectId Services::blockPaperSpaceId(const BvDbDatabase* database) const {
  return blockNamed(database, kBvDbPaperSpace);
}

const Services* servicesPtr106() {
  static const Services services;
  return &services;
}

}  // namespace BvDbSymbolUtilities
