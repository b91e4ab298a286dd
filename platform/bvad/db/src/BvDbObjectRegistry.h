// The process-wide map from object ids to their objects, and the count of open objects.
#pragma once

#include <bvad/BvDbObjectId.h>

#include <db/BvDbObjectLookup.h>

#include <cstddef>
#include <vector>

class BvDbDatabase;
class BvDbObject;

namespace bvdb_internal {

// A new id, never used before in the process; object is null for an id reserved for a handle
// that has no object yet.
BvDbObjectId newObjectId(BvDbDatabase* database, BvDbObject* object);
void bindObject(BvDbObjectId id, BvDbObject* object);
// Called by the object whenever its erased flag changes.
void noteErased(const BvDbObject* object);
void forgetObjectId(BvDbObjectId id);

// What the process knows of an id, without reaching its object (objectOf, in BvDbObjectLookup.h,
// reaches it). Null when the id never existed or is forgotten.
BvDbDatabase* databaseOf(BvDbObjectId id);
// True also when the id has no object.
bool isErasedId(BvDbObjectId id);

// Opens not yet closed, over all objects; each object keeps its own opens.
void noteOpened();
void noteClosed();
std::size_t openCount();
// The objects with opens not yet closed, oldest id first.
std::vector<BvDbObject*> openObjects();

}  // namespace bvdb_internal
