// The process-wide map from object ids to their objects, and the book of open objects.
#include "db/BvDbObjectRegistry.h"

#include <bvad/BvDbObject.h>

#include <vector>

namespace bvdb_internal {
namespace {

// Serial numbers are given out one after another from 1 and never reused, so the entries are
// kept in a vector indexed by serial: finding one is an index, not a hash look-up. A forgotten
// id keeps its slot, marked absent.
struct Slot {
  RegistryEntry entry;
  bool present = false;
};

struct Registry {
  std::vector<Slot> entries;
  std::unordered_map<BvDbObject*, std::size_t> open;
  std::size_t openCount = 0;
};

Registry& registry() {
  static Registry instance;
  return instance;
}

// The slot of an id that was given out, or null.
Slot* slotOf(BvDbObjectId id) {
  std::vector<Slot>& entries = registry().entries;
  const std::uint64_t serial = id.serial();
  if (serial == 0 || serial > entries.size())
    return nullptr;
  return &entries[static_cast<std::size_t>(serial - 1)];
}

}  // namespace

BvDbObjectId newObjectId(BvDbDatabase* database, BvDbHandle handle, BvDbObject* object) {
  std::vector<Slot>& entries = registry().entries;
  entries.push_back(Slot{RegistryEntry{database, object, handle}, true});
  return BvDbObjectId::fromSerial(entries.size());
}

void bindObject(BvDbObjectId id, BvDbObject* object) {
  if (Slot* slot = slotOf(id); slot != nullptr && slot->present)
    slot->entry.object = object;
}

const RegistryEntry* findEntry(BvDbObjectId id) {
  const Slot* slot = slotOf(id);
  return slot != nullptr && slot->present ? &slot->entry : nullptr;
}

void forgetObjectId(BvDbObjectId id) {
  if (Slot* slot = slotOf(id); slot != nullptr)
    *slot = Slot{};
}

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
