// The process-wide map from object ids to their objects, and the book of open objects.
#include "db/BvDbObjectRegistry.h"

#include <bvad/BvDbObject.h>

namespace bvdb_internal {
namespace {

struct Registry {
  std::uint64_t lastSerial = 0;
  std::unordered_map<std::uint64_t, RegistryEntry> entries;
  std::unordered_map<BvDbObject*, std::size_t> open;
  std::size_t openCount = 0;
};

Registry& registry() {
  static Registry instance;
  return instance;
}

}  // namespace

BvDbObjectId newObjectId(BvDbDatabase* database, BvDbHandle handle, BvDbObject* object) {
  Registry& r = registry();
  const BvDbObjectId id = BvDbObjectId::fromSerial(++r.lastSerial);
  r.entries.emplace(id.serial(), RegistryEntry{database, object, handle});
  return id;
}

void bindObject(BvDbObjectId id, BvDbObject* object) {
  const auto found = registry().entries.find(id.serial());
  if (found != registry().entries.end())
    found->second.object = object;
}

const RegistryEntry* findEntry(BvDbObjectId id) {
  const auto found = registry().entries.find(id.serial());
  return found != registry().entries.end() ? &found->second : nullptr;
}

void forgetObjectId(BvDbObjectId id) { registry().entries.erase(id.serial()); }

void noteOpened(BvDbObject* object) {
  ++registry().open[object];
  ++registry().openCount;
}

void noteClosed(BvDbObject* object) {
  Registry& r = registry();
  const auto found = r.open.find(object);
  if (found == r.open.end())
    return;
  --r.openCount;
  if (--found->second == 0)
    r.open.erase(found);
}

std::size_t openCount() { return registry().openCount; }

const std::unordered_map<BvDbObject*, std::size_t>& openObjects() { return registry().open; }

}  // namespace bvdb_internal
