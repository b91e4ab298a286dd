// The lock rule of writes: a document's database is written only under the document's write lock.
#include <db/BvDbDatabaseImpl.h>
#include <db/BvDbNames.h>
#include <db/BvDbObjectAccess.h>

#include <bvad/BvProgrammingError.h>

bool BvDbObjectAccess::mayWrite(const BvDbDatabase* database, const char* write,
                                const BvDbObject& object) {
  if (database == nullptr)
    return true;
  const std::function<bool()>& lockedForWrite = impl(*database).documentLockedForWrite;
  if (!lockedForWrite || lockedForWrite())
    return true;
  bvReportProgrammingError(std::string(write) + " " + bvdbDescribe(object) +
                           " while its document is not locked for write");
  return false;
}
