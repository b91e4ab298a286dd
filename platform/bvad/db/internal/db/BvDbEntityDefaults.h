// The layer and linetype an entity gets when it joins a database.
#pragma once

class BvDbDatabase;
class BvDbEntity;

namespace bvdb_internal {

// Gives entity, without opening it, the layer and linetype it has in database: an id of
// another database or of an erased record becomes the record of the same name in database, and
// a missing one the layer "0" or the linetype "ByLayer".
void setEntityDefaults(BvDbEntity& entity, BvDbDatabase& database);

}  // namespace bvdb_internal
