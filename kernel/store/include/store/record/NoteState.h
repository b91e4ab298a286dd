// NoteState: what a save has to do with a note's object in the data file.
#pragma once

#include <cstdint>

enum NoteState : std::int32_t {
  NoteStateUnchanged = 0,
  NoteStateAdded = 1,
  NoteStateModified = 2,
  NoteStateDeleted = 3,
};
