// Unlocking the note layer of the working drawing for a moment, to change a note on it.
#pragma once

#include <bvad/BvDbObjectId.h>

// Unlocks the note layer when it is locked and answers its id; the null id when the layer is
// missing, was not locked or cannot be opened.
[[nodiscard]] BvDbObjectId UnlockNoteLayer();

// Locks the layer of layerId again; does nothing for the null id.
void RelockNoteLayer(BvDbObjectId layerId);
