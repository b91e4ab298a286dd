// What changed in a note between the data file's record and the drawing's.
#pragma once

#include <store/record/NoteRecord.h>

// Whether a note counts as unchanged between file and drawing.
[[nodiscard]] bool RecordsEqual(const NoteRecord& a, const NoteRecord& b);
// The file record takes the drawing's fields but its user number and state, unless the file's
// note version is the higher one; the two reviews are merged against the loaded record's
// (the note as the drawing held it when it last matched the file; nullptr when unknown).
void MergeRecord(NoteRecord& fileRecord, const NoteRecord& drawingRecord,
                 const NoteRecord* loadedRecord);
// The file's and the drawing's review of one note, against the review as loaded (nullptr when
// unknown, as for a note new to the file). A side unchanged since the load gives way to the
// other, taken whole. When both changed (or the load is unknown): the union of the comments by
// id, the first comment (the description) first and the others in the order of their times;
// the status of the side that changed it, of the later modified time when both did (the
// drawing's on a tie); the later modified time; author and created time stay the file's. Either
// alone when the other is none.
[[nodiscard]] std::optional<NoteReview> MergeNoteReviews(const std::optional<NoteReview>& file,
                                                         const std::optional<NoteReview>& drawing,
                                                         const std::optional<NoteReview>* loaded);
