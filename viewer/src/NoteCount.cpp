// Counting a drawing's notes by their base class, which the note module registers.
#include "NoteCount.h"

#include <bvad/BvDbBlockTable.h>
#include <bvad/BvDbDatabase.h>
#include <bvad/BvDbEntity.h>
#include <bvad/BvDbOpen.h>

namespace {
// Walks the block table's records and their entities, opened for read, and counts those whose
// class is this one or derives from it. The class is looked up by name on each call, and while it
// is not registered the walk is skipped.
constexpr const wchar_t* kNoteBaseClass = L"QXNoteBase";
}  // namespace

std::string noteCountLine(BvDbDatabase& database) {
  int notes = 0;
  int hidden = 0;
  const BvRxClass* noteClass = bvrxFindBvRxClass(kNoteBaseClass);
  BvDbObjectPointer<BvDbBlockTable> blocks(database.blockTableId(), BvDb::kForRead);
  if (noteClass != nullptr && blocks) {
    for (const BvDbObjectId blockId : blocks->recordIds()) {
      BvDbObjectPointer<BvDbBlockTableRecord> block(blockId, BvDb::kForRead);
      if (!block)
        continue;
      for (const BvDbObjectId entityId : block->entityIds()) {
        BvDbObjectPointer<BvDbEntity> entity(entityId, BvDb::kForRead);
        if (!entity || !entity->isKindOf(noteClass))
          continue;  // erased, or no note
        ++notes;
        // Hidden notes count in both numbers: three notes, one of them invisible, give "notes: 3
        // (1 hidden)".
        if (entity->visibility() != BvDb::kVisible)
          ++hidden;
      }
    }
  }
  return "notes: " + std::to_string(notes) + " (" + std::to_string(hidden) + " hidden)";
}
