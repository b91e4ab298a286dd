// What each object handed to the selection filter is, found by opening it once.
#pragma once

#include <bvad/BvArray.h>
#include <bvad/BvDbObjectId.h>

#include <vector>

namespace selection_filter_detail {

enum class PickKind : unsigned char { Unopened, Entity, Note, MediaNote };

// Each object is opened (as an entity, for read) the first time its kind is asked for.
class PickKinds {
public:
  explicit PickKinds(const BvArray<BvDbObjectId>& picks);

  [[nodiscard]] int count() const { return picks_.length(); }
  [[nodiscard]] BvDbObjectId id(int index) const { return picks_[index]; }
  [[nodiscard]] PickKind kind(int index) const;

private:
  const BvArray<BvDbObjectId>& picks_;
  mutable std::vector<PickKind> kinds_;
  mutable std::vector<bool> known_;
};

}  // namespace selection_filter_detail
