// The host's own commands and what they share.
#pragma once

#include <bvad/BvArray.h>
#include <bvad/BvDbObjectId.h>

#include <memory>

class BvDbEntity;

namespace bvad_commands {

void lineCommand();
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

// Appends the entity to the block (the current space of the working drawing when null) and
// closes it; the null id (the entity deleted) when that failed.
BvDbObjectId appendEntity(std::unique_ptr<BvDbEntity> entity,
                          BvDbObjectId blockId = BvDbObjectId::kNull);

// The objects an editing command works on: the pick-first set when it is not empty (which
// empties it), otherwise those the user selects. Empty when nothing was selected.
BvArray<BvDbObjectId> objectsToEdit();

}  // namespace bvad_commands
