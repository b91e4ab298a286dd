// The merge of a save: the data file's records against the drawing's, and against what the
// drawing held when the two last matched. Works on records alone.
#pragma once

#include <store/record/NoteRecord.h>

#include <vector>

struct [[nodiscard]] MergeOutcome {
  bool changed = false;  // the file must be written
  bool upgrade = false;  // a changed note has a higher version in the drawing than in the file
  // The IDs of the notes the drawing held and dropped, whose elements are now marked deleted.
  std::vector<BvString> droppedIds;
};

// Marks each file record unchanged, modified or deleted against the drawing's records (matched
// by ID, first match first) and appends the drawing's records that matched none. Records
// without a note type match nothing. With a baseline (what the drawing held when it last
// matched this file) the merge is three-way: a note the drawing did not change keeps the file's
// values, only notes the drawing held and dropped are deleted, and a note the drawing did not
// change whose element another program removed or marked deleted stays deleted (the drawing's
// records, the next baseline, keep holding it, so that later saves skip it too). An element
// marked deleted that the drawing shows a note for that it did not hold (an erase undone after
// it was saved) becomes that note again.
MergeOutcome MergeNoteRecords(std::vector<NoteRecord>& fileRecords,
                              const std::vector<NoteRecord>& drawingRecords,
                              const std::vector<NoteRecord>* baseline);
