// What each object handed to the selection filter is, found by opening it once.
#pragma once

#include <bvad/BvArray.h>
#include <bvad/BvDbObjectId.h>

#include <cstddef>
#include <utility>
#include <vector>

class BvRxClass;

namespace selection_filter_detail {

enum class PickKind : unsigned char { Unopened, Entity, Note, MediaNote };

// Each object is opened (as an entity, for read) the first time its kind is asked for; what
// else is learnt of a note while it is open is kept with its kind.
class PickKinds {
public:
  explicit PickKinds(const BvArray<BvDbObjectId>& picks);

  [[nodiscard]] int count() const { return picks_.length(); }
  [[nodiscard]] BvDbObjectId id(int index) const { return picks_[index]; }
  [[nodiscard]] PickKind kind(int index) const;
  // Whether the pick has been opened already.
  [[nodiscard]] bool known(int index) const { return found_[slot(index)].known; }
  // For a pick already opened: a note that no selection holds (newer version, invisible).
  [[nodiscard]] bool leavesSelection(int index) const {
    return found_[slot(index)].leavesSelection;
  }

private:
  // What opening a pick told.
  struct Found {
    PickKind kind = PickKind::Unopened;
    bool leavesSelection = false;
    bool known = false;
  };
  static std::size_t slot(int index) { return static_cast<std::size_t>(index); }
  Found classify(BvDbObjectId id) const;
  // A selection holds objects of a few classes: the kind of each is worked out once.
  PickKind kindOfClass(const BvRxClass* objectClass) const;

  const BvArray<BvDbObjectId>& picks_;
  mutable std::vector<Found> found_;
  mutable std::vector<std::pair<const BvRxClass*, PickKind>> classKinds_;
};

}  // namespace selection_filter_detail
