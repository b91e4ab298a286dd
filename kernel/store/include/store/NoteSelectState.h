// NoteSelectState: the selection state the module keeps for one drawing: what kind of object
// the current selection takes, and whether the user has been told about it.
#pragma once

#include <cstdint>

struct NoteSelectState {
  // Select modes: nothing decided, notes only, entities only, both kinds seen (transient).
  static constexpr std::int32_t kUndecided = 0;
  static constexpr std::int32_t kNotesOnly = 1;
  static constexpr std::int32_t kEntitiesOnly = 2;
  static constexpr std::int32_t kBothKinds = 3;

  std::int32_t mode = kUndecided;
  // A message or the choice dialog has been shown for the current selection.
  bool notified = false;
  // No pick has decided the mode since the last reset.
  bool fresh = true;
};
