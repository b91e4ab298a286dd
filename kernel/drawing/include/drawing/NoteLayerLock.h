// Unlocking the note layer of the working drawing for a moment, to change a note on it.
#pragma once

#include <bvad/BvDbObjectId.h>

// Unlocks the note layer when it is locked and answers its id; the null id when the layer is
// missing, was not locked or cannot be opened.
[[nodiscard]] BvDbObjectId UnlockNoteLayer();

// Locks the layer of layerId again; does nothing for the null id.
void RelockNoteLayer(BvDbObjectId layerId);

// The note layer unlocked for the life of the guard: unlocked (when it was locked) in the
// constructor, locked again in the destructor. Move-only; a moved-from guard relocks nothing.
class NoteLayerUnlock {
public:
  NoteLayerUnlock() : layerId_(UnlockNoteLayer()) {}
  ~NoteLayerUnlock() { RelockNoteLayer(layerId_); }
  NoteLayerUnlock(NoteLayerUnlock&& other) noexcept : layerId_(other.layerId_) {
    other.layerId_ = BvDbObjectId::kNull;
  }
  NoteLayerUnlock& operator=(NoteLayerUnlock&&) = delete;
  NoteLayerUnlock(const NoteLayerUnlock&) = delete;
  NoteLayerUnlock& operator=(const NoteLayerUnlock&) = delete;

  // Whether the layer was locked and is unlocked now.
  [[nodiscard]] bool unlocked() const { return !layerId_.isNull(); }

private:
  BvDbObjectId layerId_;
};
