// What an object id tells about its object.
#include <bvad/BvDbObjectId.h>

#include <bvad/BvDbObject.h>

#include "db/BvDbObjectRegistry.h"

// Answers questions about an id from its registry entry, looked up anew on each call. An id
// without an entry counts as erased and not valid.
bool BvDbObjectId::isErased() const {
  const bvdb_internal::RegistryEntry* entry = bvdb_internal::findEntry(*this);
  return entry == nullptr || entry->object == nullptr || entry->erased;
}

// The erased flag plays no part here: an erased object that is still registered stays valid.
bool BvDbObjectId::isValid() const {
  const bvdb_internal::RegistryEntry* entry = bvdb_internal::findEntry(*this);
  return entry != nullptr && entry->object != nullptr;
}

BvDbDatabase* BvDbObjectId::database() const {
  const bvdb_internal::RegistryEntry* entry = bvdb_internal::findEntry(*this);
  // Needs no object, so an id that is only reserved still names its database.
  return entry != nullptr ? entry->database : nullptr;
}

BvDbHandle BvDbObjectId::handle() const {
  const bvdb_internal::RegistryEntry* entry = bvdb_internal::findEntry(*this);
  return entry != nullptr && entry->object != nullptr ? entry->object->handle() : BvDbHandle();
}
