// A look-up of records by ID text that answers the first record not yet taken, in list order.
#pragma once

#include <store/record/NoteRecord.h>

#include <cstddef>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace store_detail {

// Built once over a list; each take hands out the earliest remaining index with that ID, as a
// scan from the front of a list that drops every record it hands out would. Records without a
// note type are never handed out. The index refers to the IDs in the list, which must outlive it
// unchanged.
class RecordIdIndex {
public:
  explicit RecordIdIndex(const std::vector<NoteRecord>& records);

  [[nodiscard]] std::optional<std::size_t> takeFirst(const BvString& localId);
  [[nodiscard]] bool isTaken(std::size_t index) const { return taken_[index]; }
  [[nodiscard]] std::size_t untakenCount() const { return taken_.size() - takenCount_; }

private:
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  std::unordered_map<std::wstring_view, std::size_t> first_;  // earliest remaining index per ID
  std::vector<std::size_t> next_;                             // the next index with the same ID
  std::vector<bool> taken_;
  std::size_t takenCount_ = 0;
};

}  // namespace store_detail
