// Making a media note's files local before its viewer opens.
#pragma once

#include <store/MediaFetchOutcome.h>

#include <bvad/BvString.h>

class NoteStore;

// Makes the files of the media note with this ID text local (pictures, the recording, the
// covers of video clips): each missing file is fetched through the host's note service, all of
// them tried. Not cached when the note is not among the current drawing's media records in
// store. Shows nothing: the caller tells the user of a failure.
[[nodiscard]] MediaFetchOutcome FetchNoteMedia(const NoteStore& store, const BvString& noteId);
