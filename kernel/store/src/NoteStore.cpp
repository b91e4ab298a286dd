// The store object's own small operations and its accessor.
#include <store/NoteStore.h>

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

// The old source is returned so that a caller can put it back afterwards.
BvDbDatabase* NoteStore::SetSaveSource(BvDbDatabase* database) {
  BvDbDatabase* previous = saveSource;
  saveSource = database;
  return previous;
}

void NoteStore::ForgetMediaRecords(BvDbDatabase* database) { mediaRecords.erase(database); }

void NoteStore::SetBaseline(BvDbDatabase* database, NoteBaseline baseline) {
  baselines[database] = std::move(baseline);
}

const NoteStore::NoteBaseline* NoteStore::FindBaseline(BvDbDatabase* database) const {
  const auto entry = baselines.find(database);
  return entry != baselines.end() ? &entry->second : nullptr;
}

void NoteStore::ForgetBaseline(BvDbDatabase* database) { baselines.erase(database); }

// The entry stays, with its document untouched; a second call gets an empty list.
std::vector<NoteRecord> NoteStore::TakeBaselineRecords(BvDbDatabase* database) {
  const auto entry = baselines.find(database);
  return entry != baselines.end() ? std::move(entry->second.records) : std::vector<NoteRecord>();
}

std::unique_ptr<NoteStore::KeptDocument> NoteStore::TakeKeptDocument(BvDbDatabase* database,
                                                                     const BvString& path) {
  const auto entry = baselines.find(database);
  if (entry == baselines.end() || !entry->second.document)
    return nullptr;
  // Moved out before the check, so a document that proves outdated is freed here and not offered
  // again.
  std::unique_ptr<KeptDocument> kept = std::move(entry->second.document);
  // A file that cannot be looked at gives no stamp, which differs from every version and so counts
  // as changed.
  if (kept->version.path != path || StampOfFile(path) != kept->version)
    return nullptr;
  return kept;
}

std::vector<NoteRecord> NoteStore::GetMediaRecords(BvDbDatabase* database) const {
  const auto entry = mediaRecords.find(database);
  if (entry == mediaRecords.end())
    return {};
  return entry->second;
}

NoteSelectState& NoteStore::EnsureSelectState(BvDbDatabase* database) {
  std::unique_ptr<NoteSelectState>& state = selectStates[database];
  if (!state)
    state = std::make_unique<NoteSelectState>();
  return *state;
}

NoteSelectState* NoteStore::FindSelectState(BvDbDatabase* database) const {
  const auto entry = selectStates.find(database);
  return entry != selectStates.end() ? entry->second.get() : nullptr;
}

// Overwrites in place and creates nothing, so pointers from FindSelectState stay valid, unlike
// after DropSelectState.
void NoteStore::ResetSelectState(BvDbDatabase* database) {
  if (NoteSelectState* state = FindSelectState(database); state != nullptr)
    *state = NoteSelectState();
}

void NoteStore::DropSelectState(BvDbDatabase* database) { selectStates.erase(database); }
