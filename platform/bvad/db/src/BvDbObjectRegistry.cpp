// The process-wide map from object ids to their objects, and the count of open objects.
//
// Serials are handed out one after the other and never reused, so ids are kept in pages indexed
// by serial, each field in an array of its own: finding an id's object, which every open does,
// reads one pointer of a dense array. A page whose ids are all forgotten is freed.
#include "BvDbObjectRegistry.h"

#include <bvad/BvDbObject.h>

#include <db/BvDbObjectState.h>

#include <array>
#include <cstdint>
#include <memory>

namespace bvdb_internal {
namespace {

constexpr std::uint64_t kPageSize = 4096;

struct Page {
  std::array<BvDbObject*, kPageSize> objects{};
  // Null when the serial was never handed out or its id is forgotten.
  std::array<BvDbDatabase*, kPageSize> databases{};
  // The objects' erased flags, kept here so that asking an id does not reach the object.
  std::array<bool, kPageSize> erased{};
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

// The page of id and the index in it; a null page when there is none.
struct Slot {
  Page* page = nullptr;
  std::size_t index = 0;
};

Slot slotOf(BvDbObjectId id) {
  if (id.isNull())
    return {};
  const std::uint64_t serial = id.serial() - 1;
  const std::vector<std::unique_ptr<Page>>& pages = registry().pages;
  const std::uint64_t page = serial / kPageSize;
  if (page >= pages.size())
    return {};
  return {pages[page].get(), static_cast<std::size_t>(serial % kPageSize)};
}

// The slot of a live id: one handed out and not forgotten.
Slot liveSlot(BvDbObjectId id) {
  const Slot slot = slotOf(id);
  return slot.page != nullptr && slot.page->databases[slot.index] != nullptr ? slot : Slot();
}

bool erasedFlag(const BvDbObject* object) { return object != nullptr && object->isErased(); }

}  // namespace

BvDbObjectId newObjectId(BvDbDatabase* database, BvDbObject* object) {
  Registry& r = registry();
  const BvDbObjectId id = BvDbObjectId::fromSerial(++r.lastSerial);
  const std::uint64_t page = (id.serial() - 1) / kPageSize;
  if (page >= r.pages.size())
    r.pages.resize(page + 1);
  if (r.pages[page] == nullptr)
    r.pages[page] = std::make_unique<Page>();
  const Slot slot = slotOf(id);
  slot.page->objects[slot.index] = object;
  slot.page->databases[slot.index] = database;
  slot.page->erased[slot.index] = erasedFlag(object);
  ++slot.page->live;
  return id;
}

void bindObject(BvDbObjectId id, BvDbObject* object) {
  if (const Slot slot = liveSlot(id); slot.page != nullptr) {
    slot.page->objects[slot.index] = object;
    slot.page->erased[slot.index] = erasedFlag(object);
  }
}

void noteErased(const BvDbObject* object) {
  const Slot slot = liveSlot(object->objectId());
  if (slot.page != nullptr && slot.page->objects[slot.index] == object)
    slot.page->erased[slot.index] = object->isErased();
}

void forgetObjectId(BvDbObjectId id) {
  const Slot slot = liveSlot(id);
  if (slot.page == nullptr)
    return;
  slot.page->objects[slot.index] = nullptr;
  slot.page->databases[slot.index] = nullptr;
  slot.page->erased[slot.index] = false;
  if (--slot.page->live == 0)
    registry().pages[(id.serial() - 1) / kPageSize].reset();
}

BvDbObject* objectOf(BvDbObjectId id) {
  // A forgotten id has no object either, so the object alone answers.
  const Slot slot = slotOf(id);
  return slot.page != nullptr ? slot.page->objects[slot.index] : nullptr;
}

BvDbDatabase* databaseOf(BvDbObjectId id) {
  const Slot slot = slotOf(id);
  return slot.page != nullptr ? slot.page->databases[slot.index] : nullptr;
}

bool isErasedId(BvDbObjectId id) {
  const Slot slot = slotOf(id);
  return slot.page == nullptr || slot.page->objects[slot.index] == nullptr ||
         slot.page->erased[slot.index];
}

void noteOpened() { ++registry().openCount; }

void noteClosed() { --registry().openCount; }

std::size_t openCount() { return registry().openCount; }

std::vector<BvDbObject*> openObjects() {
  std::vector<BvDbObject*> open;
  for (const std::unique_ptr<Page>& page : registry().pages) {
    if (page == nullptr)
      continue;
    for (BvDbObject* object : page->objects)
      if (object != nullptr && !BvDbObjectState::openModes(*object).empty())
        open.push_back(object);
  }
  return open;
}

}  // namespace bvdb_internal
