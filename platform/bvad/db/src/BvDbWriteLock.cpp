// The lock rule of writes: a document's database is written only under the document's write lock.
#include <db/BvDbWriteLock.h>

#include <db/BvDbDatabaseAccess.h>
#include <db/BvDbDatabaseImpl.h>
#include <db/BvDbNames.h>

#include <bvad/BvProgrammingError.h>

#include <utility>

// Stores in a database the test that says whether its document is locked for write, and asks that
// test before a write; a refused write is reported as a programming error and answered with false.
void bvdb_internal::requireWriteLock(BvDbDatabase& database, std::function<bool()> lockedForWrite) {
  BvDbDatabaseAccess::impl(database).documentLockedForWrite = std::move(lockedForWrite);
}

bool bvdb_internal::mayWrite(const BvDbDatabase* database, const char* write,
                             const BvDbObject& object) {
  if (database == nullptr)
    return true;
  const std::function<bool()>& lockedForWrite =
      BvDbDatabaseAccess::impl(*database).documentLockedForWrite;
  // A database given no test has no lock rule, so its writes are let through.
  if (!lockedForWrite || lockedForWrite())
    return true;
  bvReportProgrammingError(std::string(write) + " " + bvdbDescribe(object) +
                           " while its document is not locked for write");
  return false;
}
