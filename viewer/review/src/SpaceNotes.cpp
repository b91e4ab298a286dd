// Finding notes block by block.
#include "SpaceNotes.h"

#include <bvad/BvDbBlockTable.h>
#include <bvad/BvDbDatabase.h>
#include <bvad/BvDbHostApplicationServices.h>
#include <bvad/BvDbLayout.h>
#include <bvad/BvDbLayoutManager.h>
#include <bvad/BvDbOpen.h>

#include <noteobject/QXNoteBase.h>

// Collects notes by trying to open each entity of a space as a note, and covers a drawing by doing
// so for the space of each layout. A space that cannot be opened gives an empty list.
std::vector<BvDbObjectId> notesOfSpace(BvDbObjectId spaceId) {
  std::vector<BvDbObjectId> notes;
  BvDbObjectPointer<BvDbBlockTableRecord> space(spaceId, BvDb::kForRead);
  if (!space)
    return notes;
  for (const BvDbObjectId entityId : space->entityIds())
    if (BvDbObjectPointer<QXNoteBase> note(entityId, BvDb::kForRead); note)
      notes.push_back(entityId);
  return notes;
}

std::vector<LayoutNote> notesOfDrawing(BvDbDatabase& database) {
  std::vector<LayoutNote> notes;
  // Only spaces that belong to a layout are searched, so a note inside another block is not
  // listed. A layout that cannot be opened is skipped.
  for (const BvDbObjectId layoutId :
       bvdbHostApplicationServices()->layoutManager()->layoutIds(&database)) {
    BvDbObjectPointer<BvDbLayout> layout(layoutId, BvDb::kForRead);
    if (!layout)
      continue;
    for (const BvDbObjectId note : notesOfSpace(layout->getBlockTableRecordId()))
      notes.push_back({note, layout->getName()});
  }
  return notes;
}
