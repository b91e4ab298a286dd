// The store object's own small operations and its accessor.
#include <store/NoteStore.h>
#include <store/record/UsableNoteId.h>

#include <algorithm>

NoteStore& GetNoteStore() {
  static NoteStore store;
  return store;
}

// IDs beyond the usable range are kept in the file but give no number to count on from.
void NoteStore::RaiseHighestNoteId(std::int32_t id) {
  if (id <= kHighestUsableNoteId)
    highestNoteId = std::max(highestNoteId, id);
}

DrawingNotes& NoteStore::DrawingOf(BvDbDatabase* database) {
  std::unique_ptr<DrawingNotes>& notes = drawings[database];
  if (!notes)
    notes = std::make_unique<DrawingNotes>();
  return *notes;
}

DrawingNotes* NoteStore::FindDrawing(const BvDbDatabase* database) const {
  const auto entry = drawings.find(database);
  return entry != drawings.end() ? entry->second.get() : nullptr;
}

void NoteStore::OpenDrawing(BvDbDatabase* database) {
  auto notes = std::make_unique<DrawingNotes>();
  notes->TrackNoteIds();
  drawings[database] = std::move(notes);
}

void NoteStore::DropDrawing(const BvDbDatabase* database) { drawings.erase(database); }

void NoteStore::StopTrackingNoteIds() {
  for (auto& [database, notes] : drawings)
    notes->StopTrackingNoteIds();
}
