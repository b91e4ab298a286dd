// The selection filter's verdicts on its kept picks, handed to the editor reactor's next check.
#include <hooks/SelectionVerdicts.h>

#include <bvad/BvDbDatabase.h>

#include <utility>

// Verdicts pass once from Record to Take, and only while the same database still has the same
// change count. A lookup that misses leaves the cursor in place: with verdicts for A and C, asking
// for A, B, C finds A and C.
const SelectionVerdicts::Verdict* SelectionVerdicts::Cursor::Next(BvDbObjectId id) {
  if (next_ >= verdicts_.size() || verdicts_[next_].id != id)
    return nullptr;
  return &verdicts_[next_++];
}

void SelectionVerdicts::Record(const BvDbDatabase& database, std::vector<Verdict> kept) {
  database_ = &database;
  changeCount_ = database.changeCount();
  verdicts_ = std::move(kept);
}

void SelectionVerdicts::Clear() {
  database_ = nullptr;
  std::vector<Verdict>().swap(verdicts_);
}

SelectionVerdicts::Cursor SelectionVerdicts::Take(const BvDbDatabase* database) {
  Cursor cursor;
  if (database != nullptr && database == database_ && database->changeCount() == changeCount_)
    cursor.verdicts_ = std::move(verdicts_);
  // Runs on a mismatch too, so stale verdicts are not kept for a later call.
  Clear();
  return cursor;
}
