// A look-up of records by ID text that answers the first record not yet taken.
#include "save/RecordIdIndex.h"

namespace store_detail {

RecordIdIndex::RecordIdIndex(const std::vector<NoteRecord>& records)
    : next_(records.size(), kNone), taken_(records.size(), false) {
  first_.reserve(records.size());
  // From the back, so that each ID's chain runs in list order. A record without a note type
  // stands for no note and matches nothing.
  for (std::size_t i = records.size(); i-- > 0;) {
    if (records[i].noteType == NoteTypeNone)
      continue;
    auto [entry, inserted] = first_.try_emplace(records[i].localId, i);
    if (!inserted) {
      next_[i] = entry->second;
      entry->second = i;
    }
  }
}

std::optional<std::size_t> RecordIdIndex::takeFirst(const BvString& localId) {
  const auto entry = first_.find(localId);
  if (entry == first_.end())
    return std::nullopt;
  const std::size_t index = entry->second;
  if (next_[index] == kNone)
    first_.erase(entry);
  else
    entry->second = next_[index];
  taken_[index] = true;
  return index;
}

}  // namespace store_detail
