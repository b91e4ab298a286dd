// The next note ID: the notes of the working drawing, then the store's highest loaded ID.
#include <creation/NextNoteId.h>

#include <drawing/NoteCollection.h>
#include <drawing/WorkingDatabase.h>
#include <store/NoteStore.h>

#include <noteobject/QXNoteBase.h>

#include <bvad/BvDbOpen.h>

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

// Calls visit(note id, ID value) for every note of database that can be opened for read.
template <typename Visit>
void forEachNoteIdValue(BvDbDatabase* database, Visit&& visit) {
  for (const BvDbObjectId id : CollectNotes(database)) {
    if (BvDbObjectPointer<QXNoteBase> note(id, BvDb::kForRead); note)
      visit(id, NoteIdValue(note->GetID()));
  }
}

std::int32_t highestIdInDrawing(NoteStore& store, BvDbDatabase* database) {
  DrawingNotes* drawing = store.FindDrawing(database);
  NoteIdIndex* index = drawing != nullptr ? drawing->TrackedNoteIds() : nullptr;
  if (index == nullptr) {
    std::int32_t highest = 0;
    forEachNoteIdValue(database, [&highest](BvDbObjectId, std::int32_t value) {
      highest = std::max(highest, value);
    });
    return highest;
  }
  if (!index->IsFilled()) {
    forEachNoteIdValue(database,
                       [index](BvDbObjectId id, std::int32_t value) { index->Set(id, value); });
    index->MarkFilled();
  }
  return index->Highest();
}

}  // namespace

BvString NextNoteId(NoteStore& store) {
  const std::int32_t highest =
      std::max(highestIdInDrawing(store, WorkingDatabase()), store.HighestNoteId());
  // Counted in 64 bits: the highest possible ID value is followed by its successor, not by a
  // negative number.
  return std::to_wstring(std::int64_t{highest} + 1);
}
