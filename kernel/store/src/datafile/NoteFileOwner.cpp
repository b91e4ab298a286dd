// The drawing a read of a data file is for, when the caller names none.
#include <store/datafile/NoteFileOwner.h>

#include <store/datafile/DataFile.h>

#include <drawing/WorkingDatabase.h>

NoteFileOwner CurrentNoteFileOwner() { return {WorkingDatabase(), GetNoteFolder()}; }
