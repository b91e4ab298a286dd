// The process-wide map from object ids to their objects, and the book of open objects.
//
// Serials are handed out one after the other and never reused, so the entries are kept in pages
// indexed by serial: a lookup is two array indexes, which matters because every open, close and
// id query makes one. A page whose ids are all forgotten is freed.
#include "db/BvDbObjectRegistry.h"

#include <bvad/BvDbObject.h>

#include <array>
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

// The live entry of id, or null.
RegistryEntry* liveEntry(BvDbObjectId id) {
  if (id.isNull())
    return nullptr;
  const std::uint64_t index = id.serial() - 1;
  const std::vector<std::unique_ptr<Page>>& pages = registry().pages;
  const std::uint64_t page = index / kPageSize;
  if (page >= pages.size() || pages[page] == nullptr)
    return nullptr;
  RegistryEntry& entry = pages[page]->entries[index % kPageSize];
  return entry.live ? &entry : nullptr;
}

bool erasedFlag(const BvDbObject* object) { return object != nullptr && object->isErased(); }

RegistryEntry* entryOf(const BvDbObject* object) {
  RegistryEntry* entry = liveEntry(object->objectId());
  return entry != nullptr && entry->object == object ? entry : nullptr;
}

}  // namespace

BvDbObjectId newObjectId(BvDbDatabase* database, BvDbHandle handle, BvDbObject* object) {
  Registry& r = registry();
  const BvDbObjectId id = BvDbObjectId::fromSerial(++r.lastSerial);
  const std::uint64_t index = id.serial() - 1;
  const std::uint64_t page = index / kPageSize;
  if (page >= r.pages.size())
    r.pages.resize(page + 1);
  if (r.pages[page] == nullptr)
    r.pages[page] = std::make_unique<Page>();
  r.pages[page]->entries[index % kPageSize] =
      RegistryEntry{database, object, handle, erasedFlag(object), 0, true};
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
  if (RegistryEntry* entry = entryOf(object); entry != nullptr)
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

void noteOpened(BvDbObject* object) {
  if (RegistryEntry* entry = entryOf(object); entry != nullptr) {
    ++entry->opens;
    ++registry().openCount;
  }
}

void noteClosed(BvDbObject* object) {
  RegistryEntry* entry = entryOf(object);
  if (entry == nullptr || entry->opens == 0)
    return;
  --entry->opens;
  --registry().openCount;
}

std::size_t openCount() { return registry().openCount; }

std::vector<BvDbObject*> openObjects() {
  std::vector<BvDbObject*> open;
  for (const std::unique_ptr<Page>& page : registry().pages) {
    if (page == nullptr)
      continue;
    for (const RegistryEntry& entry : page->entries)
      if (entry.live && entry.opens != 0)
        open.push_back(entry.object);
  }
  return open;
}

}  // namespace bvdb_internal
