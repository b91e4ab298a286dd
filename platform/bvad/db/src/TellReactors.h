// How the database tells its reactors of a change, each in turn, checking what they leave open.
#pragma once

#include <bvad/BvDbDatabaseReactor.h>

#include <db/BvDbDatabaseImpl.h>
#include <db/BvDbObjectAccess.h>
#include <db/LeftOpenCheck.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

template <typename Notify>
void BvDbObjectAccess::tellReactors(const BvDbDatabase* database, Notify notify) {
  if (database == nullptr)
    return;
  // The reactors as they are now, in a copy made on the stack when there are few: every
  // change of every object is told, and a reactor may add or remove reactors meanwhile.
  const std::vector<BvDbDatabaseReactor*>& current = database->impl_->reactors;
  const auto tellEach = [&notify](BvDbDatabaseReactor* const* begin, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
      bvdb_internal::runCheckingOpens("a database reactor", [&] { notify(*begin[i]); });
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
