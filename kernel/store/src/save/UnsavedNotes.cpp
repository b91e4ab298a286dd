// Comparing a drawing's notes with what it holds of its data file.
#include <store/save/UnsavedNotes.h>

#include <store/NoteStore.h>
#include <store/record/NoteRecordConversion.h>
#include <store/record/RecordChanges.h>

#include <algorithm>
#include <vector>

namespace {

// The records in the order of their IDs, records of one ID in their own order.
std::vector<const NoteRecord*> byId(const std::vector<NoteRecord>& records) {
  std::vector<const NoteRecord*> sorted;
  sorted.reserve(records.size());
  for (const NoteRecord& record : records)
    sorted.push_back(&record);
  std::stable_sort(sorted.begin(), sorted.end(), [](const NoteRecord* a, const NoteRecord* b) {
    return a->localId < b->localId;
  });
  return sorted;
}

}  // namespace

bool NotesChangedSinceSaved(const NoteStore& store, BvDbDatabase* database) {
  const DrawingNotes* drawing = store.FindDrawing(database);
  if (drawing != nullptr && drawing->KnownUnchangedSinceBaseline())
    return false;
  std::vector<NoteRecord> drawingRecords;
  CollectNoteRecords(database, drawingRecords);
  const NoteBaseline* baseline = drawing != nullptr ? drawing->Baseline() : nullptr;
  if (baseline == nullptr)
    return !drawingRecords.empty();
  const std::vector<const NoteRecord*> now = byId(drawingRecords);
  const std::vector<const NoteRecord*> held = byId(baseline->records);
  return !std::equal(now.begin(), now.end(), held.begin(), held.end(),
                     [](const NoteRecord* a, const NoteRecord* b) { return RecordsEqual(*a, *b); });
}
