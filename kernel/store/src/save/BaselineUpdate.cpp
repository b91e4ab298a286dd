// Holding the next baseline as its differences from the present one.
#include "save/BaselineUpdate.h"

namespace store_detail {

// Stores the drawing's records whole when their count differs from the baseline's, otherwise only
// the differing ones with their index. The rvalue-only applyTo moves them out, so it can be used
// once.
BaselineUpdate::BaselineUpdate(std::vector<NoteRecord> drawingRecords,
                               const std::vector<NoteRecord>& baseline) {
  if (drawingRecords.size() != baseline.size()) {
    whole_ = std::move(drawingRecords);
    return;
  }
  patched_ = true;
  for (std::size_t i = 0; i < drawingRecords.size(); ++i) {
    if (!(drawingRecords[i] == baseline[i]))
      changed_.emplace_back(i, std::move(drawingRecords[i]));
  }
}

std::vector<NoteRecord> BaselineUpdate::applyTo(std::vector<NoteRecord> baseline) && {
  if (!patched_)
    return std::move(whole_);
  // The baseline must have the constructor's length and order, as indices are not checked.
  for (auto& [index, record] : changed_)
    baseline[index] = std::move(record);
  return baseline;
}

}  // namespace store_detail
