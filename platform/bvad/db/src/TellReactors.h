// How the database tells its reactors of a change, each in turn, checking what they leave open.
#pragma once

#include <bvad/BvDbDatabaseReactor.h>

#include <db/BvDbDatabaseAccess.h>
#include <db/BvDbDatabaseImpl.h>
#include <db/LeftOpenCheck.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

namespace bvdb_internal {

// Tells the reactors of database, in order, through notify; they may add or remove reactors
// while being told.
template <typename Notify>
void tellReactors(const BvDbDatabase* database, Notify notify) {
  if (database == nullptr)
    return;
  // The reactors as they are now, in a copy made on the stack when there are few: every
  // change of every object is told, and a reactor may add or remove reactors meanwhile.
  const std::vector<BvDbDatabaseReactor*>& current = BvDbDatabaseAccess::impl(*database).reactors;
  const auto tellEach = [&notify](BvDbDatabaseReactor* const* begin, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
      runCheckingOpens("a database reactor", [&] { notify(*begin[i]); });
  };
  constexpr std::size_t kFew = 8;
  if (current.size() <= kFew) {
    std::array<BvDbDatabaseReactor*, kFew> few{};
    std::copy(current.begin(), current.end(), few.begin());
    tellEach(few.data(), current.size());
    return;
  }
  const std::vector<BvDbDatabaseReactor*> many = current;
  tellEach(many.data(), many.size());
}

}  // namespace bvdb_internal
