// Comparing the data file's records with the drawing's, note by note, and against what the
// drawing held when the two last matched.
#include <store/record/RecordChanges.h>
#include <store/save/NoteMerge.h>

#include "save/RecordIdIndex.h"

namespace {

using store_detail::RecordIdIndex;

// The records of a baseline, matched by ID in list order; with no baseline every look-up
// answers that the note is unknown to it.
class BaselineMatch {
public:
  explicit BaselineMatch(const std::vector<NoteRecord>* baseline)
      : baseline_(baseline), index_(baseline != nullptr ? *baseline : none_) {}

  bool active() const { return baseline_ != nullptr; }
  const NoteRecord* takeFirst(const BvString& localId) {
    if (!active())
      return nullptr;
    const std::optional<std::size_t> match = index_.takeFirst(localId);
    return match ? &(*baseline_)[*match] : nullptr;
  }

private:
  static inline const std::vector<NoteRecord> none_{};
  const std::vector<NoteRecord>* baseline_;
  RecordIdIndex index_;
};

// The drawing's note and the file's differ: the drawing's goes into the file record.
void takeDrawingNote(NoteRecord& fileRecord, const NoteRecord& drawingRecord,
                     const NoteRecord* heldRecord, MergeOutcome& outcome) {
  // A deletion marker is no note, whatever it still holds of one.
  if (fileRecord.state != NoteStateDeleted && RecordsEqual(fileRecord, drawingRecord))
    return;
  if (drawingRecord.noteVersion > fileRecord.noteVersion)
    outcome.upgrade = true;
  if (fileRecord.state != NoteStateAdded)
    fileRecord.state = NoteStateModified;
  MergeRecord(fileRecord, drawingRecord, heldRecord);
  outcome.changed = true;
}

}  // namespace

MergeOutcome MergeNoteRecords(std::vector<NoteRecord>& fileRecords,
                              const std::vector<NoteRecord>& drawingRecords,
                              const std::vector<NoteRecord>* baseline) {
  MergeOutcome outcome;
  RecordIdIndex drawingIndex(drawingRecords);
  BaselineMatch held(baseline);
  for (NoteRecord& fileRecord : fileRecords) {
    // An element without a note type is no note: it stays as it is and matches nothing.
    if (fileRecord.noteType == NoteTypeNone)
      continue;
    const std::optional<std::size_t> match = drawingIndex.takeFirst(fileRecord.localId);
    const NoteRecord* heldRecord = held.takeFirst(fileRecord.localId);
    if (match) {
      const NoteRecord& drawingRecord = drawingRecords[*match];
      // Unchanged in the drawing since it last matched the file: the element stands as it is.
      if (heldRecord != nullptr && RecordsEqual(*heldRecord, drawingRecord)) {
        fileRecord.state = NoteStateUnchanged;
        continue;
      }
      takeDrawingNote(fileRecord, drawingRecord, heldRecord, outcome);
      continue;
    }
    // An element the drawing never held (another program's, or one the load could not place)
    // is not the drawing's to delete.
    if (held.active() && heldRecord == nullptr && fileRecord.state != NoteStateDeleted) {
      fileRecord.state = NoteStateUnchanged;
      continue;
    }
    if (heldRecord != nullptr && fileRecord.state != NoteStateDeleted)
      outcome.droppedIds.push_back(fileRecord.localId);
    fileRecord.state = NoteStateDeleted;
    outcome.changed = true;
  }
  // Notes no file record matched are added: those created in the drawing, and those whose
  // element is gone from the file that the drawing changed since. One the drawing left as it
  // held it was deleted elsewhere and stays deleted; the next baseline still holds it as the
  // drawing does, so later saves skip it too until the drawing changes it. The list grows once.
  fileRecords.reserve(fileRecords.size() + drawingIndex.untakenCount());
  for (std::size_t i = 0; i < drawingRecords.size(); ++i) {
    if (drawingIndex.isTaken(i))
      continue;
    const NoteRecord* heldRecord = held.takeFirst(drawingRecords[i].localId);
    if (heldRecord != nullptr && RecordsEqual(*heldRecord, drawingRecords[i]))
      continue;
    fileRecords.push_back(drawingRecords[i]);
    outcome.changed = true;
  }
  return outcome;
}
