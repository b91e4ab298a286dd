// The lock rule of writes: a document's database is written only under the document's write lock.
#pragma once

#include <functional>

class BvDbDatabase;
class BvDbObject;

namespace bvdb_internal {

// From now on writes to database need lockedForWrite() to answer true: set once a document
// owns the database. A database without a document (being read, a side database) needs none.
void requireWriteLock(BvDbDatabase& database, std::function<bool()> lockedForWrite);

// Writes (open for write, append, erase) to a database that a document owns need that
// document's write lock. False, after reporting a programming error that names the write and
// the object, when the lock is not held.
bool mayWrite(const BvDbDatabase* database, const char* write, const BvDbObject& object);

}  // namespace bvdb_internal
