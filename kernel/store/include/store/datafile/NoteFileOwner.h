// The drawing a read of a data file is for.
#pragma once

#include <bvad/BvString.h>

class BvDbDatabase;

// Whose media cache the read fills and the note folder its media paths are made local against.
struct NoteFileOwner {
  BvDbDatabase* database = nullptr;
  BvString noteFolder;
};
// The current drawing and its note folder.
[[nodiscard]] NoteFileOwner CurrentNoteFileOwner();
