// Making new objects resident in a database without opening them.
#pragma once

#include <bvad/BvDbHandle.h>
#include <bvad/BvDbObject.h>
#include <bvad/BvDbObjectId.h>

#include <memory>

class BvDbDatabase;

namespace bvdb_internal {

// Makes object resident in database, owned by ownerId, under handle (the next handle of the
// handle seed when null). Returns the new id.
BvDbObjectId adopt(BvDbDatabase& database, std::unique_ptr<BvDbObject> object, BvDbObjectId ownerId,
                   BvDbHandle handle = BvDbHandle());

// Makes a new layout named name resident in database's layout dictionary, entered there under
// its name and bound both ways to the block table record blockId, at tab order tabOrder.
// Returns the layout's id.
BvDbObjectId adoptLayout(BvDbDatabase& database, BvDbObjectId blockId, const wchar_t* name,
                         int tabOrder);

}  // namespace bvdb_internal
