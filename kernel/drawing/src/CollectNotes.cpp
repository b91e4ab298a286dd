// Collecting the note entities of a drawing, block by block.
#include <drawing/NoteCollection.h>
#include <drawing/WorkingDatabase.h>

#include <noteobject/QXNoteBase.h>

#include <bvad/BvDbBlockTable.h>
#include <bvad/BvDbDatabase.h>
#include <bvad/BvDbOpen.h>

#include <memory>

namespace {

// Walks the block table and, within each block, its entities, appending the id of whatever opens
// as a note to one array that is passed along by reference. Objects are opened for read, so
// nothing in the drawing changes.
constexpr int kCollectGrowLength = 8;

void collectNotesOfBlock(BvDbObjectId blockId, BvArray<BvDbObjectId>& notes) {
  BvDbObjectPointer<BvDbBlockTableRecord> block(blockId, BvDb::kForRead);
  if (!block)
    return;
  std::unique_ptr<BvDbBlockTableRecordIterator> entities;
  if (block->newIterator(entities, true, true) != Bvad::eOk || !entities)
    return;
  for (; !entities->done(); entities->step()) {
    // Opening as a note fails for every other entity.
    const BvDbObjectId entityId = entities->getEntityId();
    // The pointer lives just for this statement, so each entity is closed again before the
    // iterator steps on.
    if (BvDbObjectPointer<QXNoteBase> note(entityId, BvDb::kForRead); note)
      notes.append(entityId);
  }
}

}  // namespace

BvArray<BvDbObjectId> CollectNotes(BvDbDatabase* database) {
  // The early returns below hand back this empty array, so a caller cannot tell a failed open from
  // a drawing without notes.
  BvArray<BvDbObjectId> notes(0, kCollectGrowLength);
  if (database == nullptr)
    return notes;
  BvDbObjectPointer<BvDbBlockTable> table(database->blockTableId(), BvDb::kForRead);
  if (!table)
    return notes;
  std::unique_ptr<BvDbBlockTableIterator> blocks;
  if (table->newIterator(blocks, true, true) != Bvad::eOk || !blocks)
    return notes;
  // A block that cannot be opened adds nothing, and the walk goes on with the next one.
  for (; !blocks->done(); blocks->step())
    collectNotesOfBlock(blocks->getRecordId(), notes);
  return notes;
}

BvArray<BvDbObjectId> CollectNotes() { return CollectNotes(WorkingDatabase()); }
