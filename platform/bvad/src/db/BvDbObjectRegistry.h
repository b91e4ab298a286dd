// The process-wide map from object ids to their objects, and the count of open objects.
#pragma once

#include <bvad/BvDbObjectId.h>

#include <cstddef>
#include <vector>

class BvDbDatabase;
class BvDbObject;

namespace bvdb_internal {

struct RegistryEntry {
  // Null when the serial was never handed out or its id is forgotten.
  BvDbDatabase* database = nullptr;
  // Null for an id reserved for a handle that has no object yet.
  BvDbObject* object = nullptr;
  // The object's erased flag, kept here so that asking an id does not reach the object.
  bool erased = false;
};

// A new id, never used before in the process.
BvDbObjectId newObjectId(BvDbDatabase* database, BvDbObject* object);
void bindObject(BvDbObjectId id, BvDbObject* object);
// Called by the object whenever its erased flag changes.
void noteErased(const BvDbObject* object);
// Null when the id never existed or its object is gone.
const RegistryEntry* findEntry(BvDbObjectId id);
void forgetObjectId(BvDbObjectId id);

// Opens not yet closed, over all objects; each object keeps its own opens.
void noteOpened();
void noteClosed();
std::size_t openCount();
// The objects with opens not yet closed, oldest id first.
std::vector<BvDbObject*> openObjects();

}  // namespace bvdb_internal
