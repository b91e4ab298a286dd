// The process-wide map from object ids to their objects, and the book of open objects.
#pragma once

#include <bvad/BvDbHandle.h>
#include <bvad/BvDbObjectId.h>

#include <cstddef>
#include <vector>

class BvDbDatabase;
class BvDbObject;

namespace bvdb_internal {

struct RegistryEntry {
  BvDbDatabase* database = nullptr;
  // Null for an id reserved for a handle that has no object yet.
  BvDbObject* object = nullptr;
  BvDbHandle handle;
  // The object's erased flag, kept here so that asking an id does not reach the object.
  bool erased = false;
  // Opens of the object not yet closed.
  std::size_t opens = 0;
  // False for a serial never handed out or an id forgotten.
  bool live = false;
};

// A new id, never used before in the process.
BvDbObjectId newObjectId(BvDbDatabase* database, BvDbHandle handle, BvDbObject* object);
void bindObject(BvDbObjectId id, BvDbObject* object);
// Called by the object whenever its erased flag changes.
void noteErased(const BvDbObject* object);
// Null when the id never existed or its object is gone.
const RegistryEntry* findEntry(BvDbObjectId id);
void forgetObjectId(BvDbObjectId id);

// The book of opens, kept in the entries of the objects' ids.
void noteOpened(BvDbObject* object);
void noteClosed(BvDbObject* object);
std::size_t openCount();
// The objects with opens not yet closed, oldest id first.
std::vector<BvDbObject*> openObjects();

}  // namespace bvdb_internal
