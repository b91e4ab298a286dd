// Making a note's media files local before its viewer opens, and the box that tells the user
// when they could not be.
#pragma once

#include <bvad/BvString.h>

class NoteStore;

// True when the files of the media note with this ID are local, made so through store; one
// message box sums up a note whose files could not all be made local.
[[nodiscard]] bool MakeNoteMediaLocal(const NoteStore& store, const BvString& noteId);
