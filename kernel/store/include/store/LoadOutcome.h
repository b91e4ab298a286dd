// LoadOutcome: what a load of a drawing's notes from its data file came to.
#pragma once

#include <cstddef>

struct [[nodiscard]] LoadOutcome {
  // The data file was read; otherwise the drawing has no notes.
  bool loaded = false;
  // Elements left out because a member had the wrong type.
  std::size_t skippedElements = 0;
  // A note placed needs a newer note module.
  bool newerVersionFound = false;

  explicit operator bool() const { return loaded; }
};
