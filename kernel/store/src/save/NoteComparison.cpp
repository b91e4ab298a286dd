// Comparing the data file's records with the drawing's, note by note.
#include <store/NoteStore.h>

#include "save/RecordIdIndex.h"
#include "save/SaveSteps.h"

namespace store_detail {

// Brings fileRecords in line with the drawing in two passes. The first takes a drawing record for
// each file record by ID and marks the file record deleted or merges the difference into it; the
// second appends the drawing records left untaken. Appending waits until the first loop ends,
// since growing the vector would invalidate its iteration.
ComparisonOutcome MarkChanges(std::vector<NoteRecord>& fileRecords,
                              const std::vector<NoteRecord>& drawingRecords) {
  ComparisonOutcome outcome;
  RecordIdIndex drawingIndex(drawingRecords);
  for (NoteRecord& fileRecord : fileRecords) {
    const std::optional<std::size_t> match = drawingIndex.takeFirst(fileRecord.localId);
    if (!match) {
      fileRecord.state = NoteStateDeleted;
      outcome.changed = true;
      continue;
    }
    const NoteRecord& drawingRecord = drawingRecords[*match];
    if (NoteStore::RecordsEqual(fileRecord, drawingRecord))
      continue;
    // Compared before MergeRecord, which may alter the file record.
    if (drawingRecord.noteVersion > fileRecord.noteVersion)
      outcome.upgrade = true;
    if (fileRecord.state != NoteStateAdded)
      fileRecord.state = NoteStateModified;
    NoteStore::MergeRecord(fileRecord, drawingRecord);
    outcome.changed = true;
  }
  for (std::size_t i = 0; i < drawingRecords.size(); ++i) {
    if (drawingIndex.isTaken(i))
      continue;
    fileRecords.push_back(drawingRecords[i]);
    outcome.changed = true;
  }
  return outcome;
}

}  // namespace store_detail
