// Finding the entities of the current space under the cursor or in a selection window.
#pragma once

#include <bvad/BvDbExtents.h>
#include <bvad/BvDbHandle.h>

#include <optional>
#include <vector>

class BvDbDatabase;

enum class WindowSelection {
  kInside,    // what lies wholly inside the window (dragged from left to right)
  kCrossing,  // what lies inside or crosses its edge (dragged from right to left)
};

// The topmost entity (the last one drawn) whose drawing touches the square box around point,
// halfSide world units from the point; invisible entities and those on layers that are off
// are not picked.
[[nodiscard]] std::optional<BvDbHandle> pickEntity(BvDbDatabase& database, const BvGePoint3d& point,
                                                   double halfSide, double pixelsPerUnit);

// The entities a window of the current space selects, in drawing order.
[[nodiscard]] std::vector<BvDbHandle> selectWindow(BvDbDatabase& database,
                                                   const BvDbExtents& window, WindowSelection mode,
                                                   double pixelsPerUnit);
