// The records a successful save makes the baseline, held while the file is written.
#pragma once

#include <store/record/NoteRecord.h>

#include <cstddef>
#include <utility>
#include <vector>

namespace store_detail {

// The drawing's records that replace the baseline once the write succeeds. While the file is
// written the present baseline still stands (a failed write keeps it), so when the two lists run
// alike only the records that differ are held: a save does not hold two whole lists.
class BaselineUpdate {
public:
  BaselineUpdate(std::vector<NoteRecord> drawingRecords, const std::vector<NoteRecord>& baseline);

  // The drawing's records again, made from the records of the baseline given at construction.
  [[nodiscard]] std::vector<NoteRecord> applyTo(std::vector<NoteRecord> baseline) &&;

private:
  bool patched_ = false;
  std::vector<NoteRecord> whole_;                            // when the lists do not run alike
  std::vector<std::pair<std::size_t, NoteRecord>> changed_;  // index in the baseline, record
};

}  // namespace store_detail
