// What an object id tells about its object.
#include <bvad/BvDbObjectId.h>

#include <bvad/BvDbObject.h>

#include "BvDbObjectRegistry.h"

// Answers questions about an id by asking the process-wide registry. An id with no object counts
// as erased, is not valid and yields a default handle.
bool BvDbObjectId::isErased() const { return bvdb_internal::isErasedId(*this); }

bool BvDbObjectId::isValid() const { return bvdb_internal::objectOf(*this) != nullptr; }

BvDbDatabase* BvDbObjectId::database() const { return bvdb_internal::databaseOf(*this); }

BvDbHandle BvDbObjectId::handle() const {
  const BvDbObject* object = bvdb_internal::objectOf(*this);
  return object != nullptr ? object->handle() : BvDbHandle();
}
