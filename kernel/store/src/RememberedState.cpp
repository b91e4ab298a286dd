// The store's memory of new notes: the properties last given per note type.
#include <store/NoteStore.h>

#include <algorithm>

// Keeps note properties by type in a flat list of pairs, searched from the front.
// RememberProperties overwrites the entry of a known type and appends otherwise, so it adds no
// second entry for a type.
std::optional<NotePropertyRecord> NoteStore::RememberedProperties(NoteType type) const {
  const auto entry = std::ranges::find(rememberedProperties, type,
                                       &std::pair<NoteType, NotePropertyRecord>::first);
  if (entry == rememberedProperties.end())
    return std::nullopt;
  // Returned as a copy, so it stays valid when a later RememberProperties grows the list.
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
