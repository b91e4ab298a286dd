// The per-drawing multiset of note ID values.
#include <store/NoteIdIndex.h>
#include <store/record/UsableNoteId.h>

#include "record/LeadingNumber.h"

#include <algorithm>
#include <string>

std::int32_t NoteIdValue(const BvString& id) {
  // Only ASCII blanks, signs and digits take part; any other character ends the number.
  std::string narrow(id.size(), '?');
  std::transform(id.begin(), id.end(), narrow.begin(),
                 [](wchar_t c) { return c >= 0 && c < 0x80 ? static_cast<char>(c) : '?'; });
  // A value beyond the usable range counts as none, so that the next ID still fits.
  const std::int32_t value = store_detail::LeadingInt(narrow);
  return value <= kHighestUsableNoteId ? value : 0;
}

void NoteIdIndex::Set(BvDbObjectId note, std::int32_t value) {
  Remove(note);
  valueOf_.emplace(note, value);
  values_.insert(value);
}

void NoteIdIndex::Remove(BvDbObjectId note) {
  const auto held = valueOf_.find(note);
  if (held == valueOf_.end())
    return;
  values_.erase(values_.find(held->second));
  valueOf_.erase(held);
}

std::int32_t NoteIdIndex::Highest() const {
  return values_.empty() ? 0 : std::max(*values_.rbegin(), std::int32_t{0});
}
