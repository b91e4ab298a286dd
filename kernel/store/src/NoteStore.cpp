// The process's store: its open drawings, what it keeps of the data files it reads, the highest
// note ID it met and the properties it remembers for new notes; and its accessor.
#include <store/NoteStore.h>
#include <store/datafile/DataFile.h>
#include <store/record/UsableNoteId.h>

#include <algorithm>

// Hands out the one store of the process and keeps what it knows of each drawing in maps keyed by
// the database pointer. The pointer serves only as a key here, so the Forget and Drop calls have
// to run when a drawing goes, or a later database at the same address would find its entries. The
// Take calls move data out of a baseline, which then lacks it until the next SetBaseline.
NoteStore& GetNoteStore() {
  static NoteStore store;
  return store;
}

// IDs beyond the usable range are kept in the file but give no number to count on from.
void NoteStore::RaiseHighestNoteId(std::int32_t id) {
  if (id <= kHighestUsableNoteId)
    highestNoteId = std::max(highestNoteId, id);
}

DrawingNotes& NoteStore::DrawingOf(const BvDbDatabase* database) {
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

ReadOutcome NoteStore::ReadNoteFile(const BvString& path,
                                    const std::optional<NoteFileOwner>& owner) {
  const NoteFileOwner reader = owner ? *owner : CurrentNoteFileOwner();
  ReadOutcome outcome =
      ReadDataFile(path.empty() ? GetDataFilePath(true) : path, reader.noteFolder);
  if (outcome)
    KeepReadNotes(reader.database, outcome.notes);
  return outcome;
}

void NoteStore::KeepReadNotes(BvDbDatabase* database, const DocumentRecords& notes) {
  DrawingOf(database).CacheMediaRecords(notes.records);
  RaiseHighestNoteId(notes.highestId);
}

std::optional<NotePropertyRecord> NoteStore::RememberedProperties(NoteType type) const {
  const auto entry = std::ranges::find(rememberedProperties, type,
                                       &std::pair<NoteType, NotePropertyRecord>::first);
  if (entry == rememberedProperties.end())
    return std::nullopt;
  return entry->second;
}

void NoteStore::RememberProperties(NoteType type, const NotePropertyRecord& properties) {
  const auto entry = std::ranges::find(rememberedProperties, type,
                                       &std::pair<NoteType, NotePropertyRecord>::first);
  if (entry != rememberedProperties.end())
    entry->second = properties;
  else
    rememberedProperties.emplace_back(type, properties);
}
