// Opening objects by id under the open rules, and the report of objects left open.
#include <bvad/BvDbOpen.h>

#include <bvad/BvDbEntity.h>
#include <bvad/BvDbLayerTable.h>
#include <bvad/BvUtf8.h>

#include <db/BvDbInternalAccess.h>
#include <db/BvDbNames.h>
#include <db/BvDbObjectLookup.h>
#include <db/BvDbObjectState.h>
#include <db/BvDbWriteLock.h>
#include <db/LeftOpenCheck.h>

#include "BvDbObjectRegistry.h"

#include <bvad/BvProgrammingError.h>

#include <algorithm>
#include <sstream>

namespace {

// Opens an object by id for read, write or notify, and reports what is still open. An open passes
// its checks in order: null id, missing object, erased flag, write lock, conflicting opens, locked
// layer. Only when they all pass does recordOpen add the mode to the object's list and raise the
// process-wide count, so a refused open leaves nothing to close. The report walks the registry's
// objects that still hold modes.
bool isOnLockedLayer(const BvDbObject& object) {
  const BvDbEntity* entity = BvDbEntity::cast(&object);
  if (entity == nullptr)
    return false;
  const BvDbInternalAccess access(*entity);
  const auto* layer = bvdb_internal::objectAs<BvDbLayerTableRecord>(entity->layerId());
  if (layer == nullptr)
    return false;
  const BvDbInternalAccess layerAccess(*layer);
  return layer->isLocked();
}

// Decides from the modes already held whether one more open is allowed. Notify passes whatever is
// held, read is refused only by a write, and write needs an empty list. With two reads held, a
// third read returns eOk while a write returns eWasOpenForRead.
Bvad::ErrorStatus refusal(const std::vector<BvDb::OpenMode>& modes, BvDb::OpenMode mode) {
  const auto has = [&modes](BvDb::OpenMode m) {
    return std::find(modes.begin(), modes.end(), m) != modes.end();
  };
  if (mode == BvDb::kForNotify)
    return Bvad::eOk;
  if (has(BvDb::kForWrite))
    return Bvad::eWasOpenForWrite;
  if (mode == BvDb::kForRead)
    return Bvad::eOk;
  if (has(BvDb::kForRead))
    return Bvad::eWasOpenForRead;
  if (has(BvDb::kForNotify))
    return Bvad::eWasOpenForNotify;
  return Bvad::eOk;
}

const char* modeName(BvDb::OpenMode mode) {
  switch (mode) {
    case BvDb::kForRead: return "read";
    case BvDb::kForWrite: return "write";
    case BvDb::kForNotify: return "notify";
  }
  return "?";
}

}  // namespace

Bvad::ErrorStatus bvdbOpenObject(BvDbObject*& object, BvDbObjectId id, BvDb::OpenMode mode,
                                 bool openErased) {
  // Cleared first, so that a refusal leaves the caller with null and not a stale pointer.
  object = nullptr;
  if (id.isNull())
    return Bvad::eNullObjectId;
  BvDbObject* found = bvdb_internal::objectOf(id);
  if (found == nullptr)
    return Bvad::eKeyNotFound;
  if (found->isErased() && !openErased)
    return Bvad::eWasErased;
  if (mode == BvDb::kForWrite &&
      !bvdb_internal::mayWrite(found->database(), "open for write of", *found))
    return Bvad::eLockViolation;
  if (const Bvad::ErrorStatus status = refusal(BvDbObjectState::openModes(*found), mode);
      status != Bvad::eOk)
    return status;
  if (mode == BvDb::kForWrite && isOnLockedLayer(*found))
    return Bvad::eOnLockedLayer;
  BvDbObjectState::recordOpen(*found, mode);
  object = found;
  return Bvad::eOk;
}

void BvDbObjectState::recordOpen(BvDbObject& object, BvDb::OpenMode mode) {
  object.openModes_.push_back(mode);
  bvdb_internal::noteOpened();
}

std::size_t bvdbOpenObjectCount() { return bvdb_internal::openCount(); }

void bvdbReportOpenObjects(std::ostream& out) {
  for (const BvDbObject* object : bvdb_internal::openObjects()) {
    out << bvdbDescribe(*object) << " open for";
    for (const BvDb::OpenMode mode : BvDbObjectState::openModes(*object))
      out << ' ' << modeName(mode);
    out << '\n';
  }
}

void bvdb_internal::reportObjectsLeftOpen(std::size_t openBefore, const std::string& what) {
  // Opens that were outstanding before do not trigger a report, but once one is triggered it lists
  // them too.
  if (bvdbOpenObjectCount() <= openBefore)
    return;
  std::ostringstream report;
  report << what << " left objects open:\n";
  bvdbReportOpenObjects(report);
  bvReportProgrammingError(report.str());
}
