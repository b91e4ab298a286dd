// The process-wide map from object ids to their objects, and the book of open objects.
#pragma once

#include <bvad/BvDbHandle.h>
#include <bvad/BvDbObjectId.h>

#include <cstddef>
#include <unordered_map>

class BvDbDatabase;
class BvDbObject;

namespace bvdb_internal {

struct RegistryEntry {
  BvDbDatabase* database = nullptr;
  // Null for an id reserved for a handle that has no object yet.
  BvDbObject* object = nullptr;
  BvDbHandle handle;
};

// A new id, never used before in the process.
BvDbObjectId newObjectId(BvDbDatabase* database, BvDbHandle handle, BvDbObject* object);
void bindObject(BvDbObjectId id, BvDbObject* object);
// Null when the id never existed or its object is gone.
const RegistryEntry* findEntry(BvDbObjectId id);
void forgetObjectId(BvDbObjectId id);

// The objects with opens not yet closed, and how many opens each has.
void noteOpened(BvDbObject* object);
void noteClosed(BvDbObject* object);
std::size_t openCount();
const std::unordered_map<BvDbObject*, std::size_t>& openObjects();

}  // namespace bvdb_internal
