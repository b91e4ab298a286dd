// What changed in a note between the data file's record and the drawing's.
#pragma once

#include <store/record/NoteRecord.h>

// Whether a note counts as unchanged between file and drawing.
[[nodiscard]] bool RecordsEqual(const NoteRecord& a, const NoteRecord& b);
// The file record takes the drawing's fields but its user number and state, unless the file's
// note version is the higher one.
void MergeRecord(NoteRecord& fileRecord, const NoteRecord& drawingRecord);
