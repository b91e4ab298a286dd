// The host's symbol utilities: well-known records of a database.
#pragma once

#include <bvad/BvDbObjectId.h>

class BvDbDatabase;

namespace BvDbSymbolUtilities {

class Services {
public:
  // The "*Model_Space" block table record; null id for a null database.
  BvDbObjectId blockModelSpaceId(const BvDbDatabase* database) const;
  // The "*Paper_Space" block table record (the one of "Layout1" in a new drawing).
  BvDbObjectId blockPaperSpaceId(const BvDbDatabase* database) const;
};

const Services* servicesPtr106();

}  // namespace BvDbSymbolUtilities
