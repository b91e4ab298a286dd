// What changed in a note between the data file's record and the drawing's.
#pragma once

#include <store/record/NoteRecord.h>

// Whether a note counts as unchanged between file and drawing.
[[nodiscard]] bool RecordsEqual(const NoteRecord& a, const NoteRecord& b);
// The file record takes the drawing's fields but its user number and state, unless the file's
// note version is the higher one; the two reviews are merged.
void MergeRecord(NoteRecord& fileRecord, const NoteRecord& drawingRecord);
// Two changes of one note's review: the union of the comments by id, in the order of their
// times, and the status with the modified time of the later change (the drawing's on a tie);
// author and created time stay the file's. Either alone when the other is none.
[[nodiscard]] std::optional<NoteReview> MergeNoteReviews(const std::optional<NoteReview>& file,
                                                         const std::optional<NoteReview>& drawing);
