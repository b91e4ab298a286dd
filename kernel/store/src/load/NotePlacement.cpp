// Putting a loaded note into the block its record names, and erasing the notes a load replaces.
#include "load/NotePlacement.h"

#include "TextCompare.h"

#include <drawing/WorkingDatabase.h>

#include <noteobject/QXNoteBase.h>

#include <bvad/BvDbBlockTable.h>
#include <bvad/BvDbDatabase.h>
#include <bvad/BvDbHostApplicationServices.h>
#include <bvad/BvDbLayout.h>
#include <bvad/BvDbLayoutManager.h>
#include <bvad/BvDbOpen.h>
#include <bvad/BvDbSymbolUtilities.h>

#include <memory>

namespace {

// Places a loaded note in a block of the working database, and erases the notes a load replaces.
// LoadNotes tries one append function and falls back to the other when the first returns false, so
// a failed attempt must leave the note unowned. Both may switch the current layout; LoadNotes sets
// the starting one again after its last note.
bool isModelSpace(BvDbObjectId blockId) {
  return blockId == BvDbSymbolUtilities::servicesPtr106()->blockModelSpaceId(WorkingDatabase());
}

}  // namespace

namespace store_detail {

bool AppendByHandle(const NoteRecord& record, QXNoteBase* note, bool modelSpaceCurrent) {
  BvDbDatabase* database = WorkingDatabase();
  const std::optional<BvDbHandle> handle = BvDbHandle::fromText(record.spacename);
  BvDbObjectId blockId;
  // A space name that is no handle, or a handle this database does not know, gives false, which
  // lets the caller try the layout name.
  if (database == nullptr || !handle ||
      database->getBvDbObjectId(blockId, false, *handle) != Bvad::eOk)
    return false;
  BvDbObjectPointer<BvDbBlockTableRecord> block(blockId, BvDb::kForWrite);
  if (!block)
    return false;
  // The flag is taken once before the first note, so it stays true even after an earlier note has
  // switched the layout.
  if (modelSpaceCurrent && !isModelSpace(blockId))
    (void)bvdbHostApplicationServices()->layoutManager()->setCurrentLayoutId(block->getLayoutId());
  return block->appendBvDbEntity(note) == Bvad::eOk;
}

bool AppendByLayoutName(const NoteRecord& record, QXNoteBase* note, bool modelSpaceCurrent) {
  BvDbDatabase* database = WorkingDatabase();
  if (database == nullptr)
    return false;
  BvDbObjectPointer<BvDbBlockTable> table(database->blockTableId(), BvDb::kForRead);
  std::unique_ptr<BvDbSymbolTableIterator> iterator;
  if (!table || table->newIterator(iterator) != Bvad::eOk)
    return false;
  for (; !iterator->done(); iterator->step()) {
    BvDbObjectPointer<BvDbBlockTableRecord> block(iterator->getRecordId(), BvDb::kForWrite);
    if (!block)
      continue;
    const BvDbObjectId layoutId = block->getLayoutId();
    BvDbObjectPointer<BvDbLayout> layout(layoutId, BvDb::kForRead);
    // Block records without a layout that opens cannot match by name and are passed over.
    if (!layout)
      continue;
    const BvString layoutName = layout->getName();
    layout.close();
    if (!EqualIgnoringCase(layoutName, record.layoutname))
      continue;
    if (modelSpaceCurrent && !isModelSpace(block->objectId()))
      (void)bvdbHostApplicationServices()->layoutManager()->setCurrentLayoutId(layoutId);
    (void)block->appendBvDbEntity(note);
  }
  // Success is read from the note itself: it has an object ID only once a block has taken it in.
  return !note->objectId().isNull();
}

bool EraseNote(BvDbObjectId id) {
  BvDbObjectPointer<BvDbObject> object(id, BvDb::kForWrite);
  if (!object)
    return false;
  (void)object->erase();
  // LoadNotes does not rely on this result: it collects the notes again and treats those still
  // found as remaining.
  return true;
}

}  // namespace store_detail
