// Making a note's media files local before its viewer opens, and the box that tells the user
// when they could not be.
#pragma once

#include <bvad/BvString.h>

// True when the files of the media note with this ID are local; one message box sums up a
// note whose files could not all be made local.
[[nodiscard]] bool MakeNoteMediaLocal(const BvString& noteId);
