// Unlocking and relocking the note layer of the working drawing.
#include <drawing/NoteLayerLock.h>
#include <drawing/WorkingDatabase.h>

#include <drawing/NoteResourceNames.h>

#include <bvad/BvDbDatabase.h>
#include <bvad/BvDbLayerTable.h>
#include <bvad/BvDbOpen.h>

// Unlocking and relocking work as a pair joined by the layer id: a non-null id means that this
// call removed the lock, and passing it to RelockNoteLayer puts the lock back.
BvDbObjectId UnlockNoteLayer() {
  BvDbDatabase* database = WorkingDatabase();
  if (database == nullptr)
    return BvDbObjectId::kNull;
  BvDbObjectPointer<BvDbLayerTable> table(database->layerTableId(), BvDb::kForRead);
  if (!table)
    return BvDbObjectId::kNull;
  BvDbObjectId layerId;
  if (table->getAt(kNoteLayerName, layerId) != Bvad::eOk)
    return BvDbObjectId::kNull;
  BvDbObjectPointer<BvDbLayerTableRecord> layer(layerId, BvDb::kForWrite);
  // A layer that was already unlocked gives the null id, so the later relock leaves it unlocked,
  // as it was found.
  if (!layer || !layer->isLocked())
    return BvDbObjectId::kNull;
  layer->setIsLocked(false);
  return layerId;
}

void RelockNoteLayer(BvDbObjectId layerId) {
  if (layerId.isNull())
    return;
  if (BvDbObjectPointer<BvDbLayerTableRecord> layer(layerId, BvDb::kForWrite); layer)
    layer->setIsLocked(true);
}
