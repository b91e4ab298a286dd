// Showing and hiding notes, note by note.
#include <drawing/NoteVisibility.h>

#include <noteobject/QXNoteBase.h>

#include <bvad/BvDbBlockTable.h>
#include <bvad/BvDbDatabase.h>
#include <bvad/BvDbOpen.h>

#include <memory>

namespace {

// Opening as a note fails for every other entity, which is closed again unchanged; only a note
// whose visibility must change is opened for write, and one that cannot be (on a locked layer,
// for example) keeps its visibility.
void setVisibility(BvDbObjectId entityId, BvDb::Visibility visibility) {
  {
    BvDbObjectPointer<QXNoteBase> note(entityId, BvDb::kForRead);
    if (!note || note->visibility() == visibility)
      return;
  }
  if (BvDbObjectPointer<QXNoteBase> note(entityId, BvDb::kForWrite); note)
    note->setVisibility(visibility, true);
}

// The iterators work on the ids they were made with, so the block table and each block are
// closed again before any note is opened for write.
void setVisibilityInBlock(BvDbObjectId blockId, BvDb::Visibility visibility) {
  std::unique_ptr<BvDbBlockTableRecordIterator> entities;
  {
    BvDbObjectPointer<BvDbBlockTableRecord> block(blockId, BvDb::kForRead);
    if (!block || block->newIterator(entities, false, true) != Bvad::eOk || !entities)
      return;
  }
  for (; !entities->done(); entities->step(false))
    setVisibility(entities->getEntityId(), visibility);
}

}  // namespace

void SetNotesVisibility(const BvArray<BvDbObjectId>& notes, BvDb::Visibility visibility) {
  for (int index = notes.length() - 1; index >= 0; --index)
    setVisibility(notes[index], visibility);
}

void SetAllNotesVisibility(BvDbDatabase* database, BvDb::Visibility visibility) {
  if (database == nullptr)
    return;
  std::unique_ptr<BvDbBlockTableIterator> blocks;
  {
    BvDbObjectPointer<BvDbBlockTable> table(database->blockTableId(), BvDb::kForRead);
    if (!table || table->newIterator(blocks, false, true) != Bvad::eOk || !blocks)
      return;
  }
  for (; !blocks->done(); blocks->step(false))
    setVisibilityInBlock(blocks->getRecordId(), visibility);
}
