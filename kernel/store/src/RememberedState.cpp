// The store's memory of new notes: the properties per note type and the note ID indexes.
#include <store/NoteStore.h>

#include <algorithm>

// Holds two separate memories: the last properties given for each note type, shared by all
// drawings, and one ID index per database. RememberProperties replaces an existing pair, so a type
// occurs once and the first match is the right one.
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

// Calling this again for a tracked database empties its index.
void NoteStore::TrackNoteIds(const BvDbDatabase* database) {
  noteIdIndexes[database] = NoteIdIndex();
}

void NoteStore::ForgetNoteIds(const BvDbDatabase* database) { noteIdIndexes.erase(database); }

// Null means TrackNoteIds has not run for this database; a tracked drawing without notes gives an
// empty index instead.
NoteIdIndex* NoteStore::TrackedNoteIds(const BvDbDatabase* database) {
  const auto entry = noteIdIndexes.find(database);
  return entry != noteIdIndexes.end() ? &entry->second : nullptr;
}
