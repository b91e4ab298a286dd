// The host's own commands and what they share.
#pragma once

#include <bvad/BvArray.h>
#include <bvad/BvDbObjectId.h>
#include <bvad/BvGeMatrix3d.h>

#include <functional>
#include <memory>

class BvDbEntity;

namespace bvad_commands {

void lineCommand();
void plineCommand();
void circleCommand();
void textCommand();
void moveCommand();
void copyCommand();
void eraseCommand();
void layoutCommand();
void modelCommand();
void mspaceCommand();
void pspaceCommand();
void zoomCommand();
void rotateCommand();
void scaleCommand();
void mirrorCommand();
void copyClipCommand();
void copyBaseCommand();
void pasteClipCommand();
void pselectCommand();
void selectAllCommand();
void listCommand();
void textEditCommand();
void gripStretchCommand();
void changePropertiesCommand();
void undoOneCommand();
void undoCommand();
void redoCommand();

// Appends the entity to the block (the current space of the working drawing when null) and
// closes it; the null id (the entity deleted) when that failed.
BvDbObjectId appendEntity(std::unique_ptr<BvDbEntity> entity,
                          BvDbObjectId blockId = BvDbObjectId::kNull);

// The objects an editing command works on: the pick-first set when it is not empty (which
// empties it), otherwise those the user selects. Empty when nothing was selected.
BvArray<BvDbObjectId> objectsToEdit();

// Applies edit (true when it changed the object) to each object, then tells the user how many
// objects could not be changed.
void editEach(const BvArray<BvDbObjectId>& ids, const std::function<bool(BvDbObjectId)>& edit);
// Transforms each object in place.
void transformEach(const BvArray<BvDbObjectId>& ids, const BvGeMatrix3d& transform);
// Appends a transformed copy of the entity to its own block; false when that failed.
bool appendTransformedCopy(BvDbObjectId id, const BvGeMatrix3d& transform);
// A point of the user coordinate system in world coordinates.
BvGePoint3d worldPoint(const BvGePoint3d& userPoint);

}  // namespace bvad_commands
