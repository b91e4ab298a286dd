// The host's application services and symbol utilities.
#include <bvad/BvDbHostApplicationServices.h>

#include <bvad/BvDbBlockTable.h>
#include <bvad/BvDbDatabase.h>
#include <bvad/BvDbLayoutManager.h>
#include <bvad/BvDbSymbolUtilities.h>

#include "db/BvDbObjectAccess.h"

// Hands out the shared service objects and finds the model and paper space blocks by name. Each
// service object is a function-local static, built on the first call and the same one afterwards,
// so callers must not delete it. Both space look-ups go through blockNamed, which answers with the
// null id when the database, its block table or the name is missing.
BvDbHostApplicationServices* bvdbHostApplicationServices() {
  static BvDbHostApplicationServices services;
  return &services;
}

BvDbLayoutManager* BvDbHostApplicationServices::layoutManager() const {
  static BvDbLayoutManager manager;
  return &manager;
}

namespace BvDbSymbolUtilities {
namespace {

BvDbObjectId blockNamed(const BvDbDatabase* database, const wchar_t* name) {
  if (database == nullptr)
    return {};
  const auto* table = BvDbObjectAccess::objectAs<BvDbBlockTable>(database->blockTableId());
  if (table == nullptr)
    return {};
  const BvDbObjectAccess::InternalAccess access(*table);
  BvDbObjectId id;
  // The status decides, so whatever a failed look-up leaves in id does not reach the caller.
  return table->getAt(name, id) == Bvad::eOk ? id : BvDbObjectId();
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
