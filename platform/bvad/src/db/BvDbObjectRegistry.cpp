// The process-wide map from object ids to their objects, and the count of open objects.
//
// Serials are handed out one after the other and never reused, so the entries are kept in pages
// indexed by serial: a lookup is two array indexes, which matters because opens and id queries
// make one each. A page whose ids are all forgotten is freed.
#include "db/BvDbObjectRegistry.h"

#include <bvad/BvDbObject.h>

#include "db/BvDbObjectAccess.h"

#include <array>
#include <cstdint>
#include <memory>

namespace bvdb_internal {
namespace {

constexpr std::uint64_t kPageSize = 4096;

struct Page {
  std::array<RegistryEntry, kPageSize> entries;
  std::size_t live = 0;
};

struct Registry {
  std::uint64_t lastSerial = 0;
  std::vector<std::unique_ptr<Page>> pages;
  std::size_t openCount = 0;
};

Registry& registry() {
  static Registry instance;
  return instance;
}

// The entry of a live id, or null.
RegistryEntry* liveEntry(BvDbObjectId id) {
  if (id.isNull())
    return nullptr;
  const std::uint64_t index = id.serial() - 1;
  const std::vector<std::unique_ptr<Page>>& pages = registry().pages;
  const std::uint64_t page = index / kPageSize;
  if (page >= pages.size() || pages[page] == nullptr)
    return nullptr;
  RegistryEntry& entry = pages[page]->entries[index % kPageSize];
  return entry.database != nullptr ? &entry : nullptr;
}

bool erasedFlag(const BvDbObject* object) { return object != nullptr && object->isErased(); }

}  // namespace

BvDbObjectId newObjectId(BvDbDatabase* database, BvDbObject* object) {
  Registry& r = registry();
  const BvDbObjectId id = BvDbObjectId::fromSerial(++r.lastSerial);
  const std::uint64_t index = id.serial() - 1;
  const std::uint64_t page = index / kPageSize;
  if (page >= r.pages.size())
    r.pages.resize(page + 1);
  if (r.pages[page] == nullptr)
    r.pages[page] = std::make_unique<Page>();
  r.pages[page]->entries[index % kPageSize] = RegistryEntry{database, object, erasedFlag(object)};
  ++r.pages[page]->live;
  return id;
}

void bindObject(BvDbObjectId id, BvDbObject* object) {
  if (RegistryEntry* entry = liveEntry(id); entry != nullptr) {
    entry->object = object;
    entry->erased = erasedFlag(object);
  }
}

void noteErased(const BvDbObject* object) {
  RegistryEntry* entry = liveEntry(object->objectId());
  if (entry != nullptr && entry->object == object)
    entry->erased = object->isErased();
}

const RegistryEntry* findEntry(BvDbObjectId id) { return liveEntry(id); }

void forgetObjectId(BvDbObjectId id) {
  RegistryEntry* entry = liveEntry(id);
  if (entry == nullptr)
    return;
  *entry = RegistryEntry();
  std::unique_ptr<Page>& page = registry().pages[(id.serial() - 1) / kPageSize];
  if (--page->live == 0)
    page.reset();
}

void noteOpened() { ++registry().openCount; }

void noteClosed() { --registry().openCount; }

std::size_t openCount() { return registry().openCount; }

std::vector<BvDbObject*> openObjects() {
  std::vector<BvDbObject*> open;
  for (const std::unique_ptr<Page>& page : registry().pages) {
    if (page == nullptr)
      continue;
    for (const RegistryEntry& entry : page->entries)
      if (entry.object != nullptr && !BvDbObjectAccess::openModes(*entry.object).empty())
        open.push_back(entry.object);
  }
  return open;
}

}  // namespace bvdb_internal
