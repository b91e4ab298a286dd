// Objects that change only by getting children.
#pragma once

class BvDbObject;

namespace bvdb_internal {

// Tables, dictionaries and block records: they change only by getting children (each of which
// is an object of its own), so their filed lists are all their state.
[[nodiscard]] bool holdsOnlyChildren(const BvDbObject& object);

}  // namespace bvdb_internal
