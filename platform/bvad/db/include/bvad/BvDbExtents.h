// BvDbExtents: the axis-aligned box around some geometry; empty until a point is added.
#pragma once

#include <bvad/BvGePoint3d.h>

#include <algorithm>

// Grows a box point by point: the two-corner constructor and addExt both go through addPoint, and
// valid_ tells whether the corners mean anything yet.
class BvDbExtents {
public:
  BvDbExtents() = default;
  // The corners may come in any order: (5,0,0) and (2,3,0) give minimum (2,0,0) and maximum
  // (5,3,0).
  BvDbExtents(const BvGePoint3d& corner, const BvGePoint3d& oppositeCorner) {
    addPoint(corner);
    addPoint(oppositeCorner);
  }

  // False until a point has been added.
  bool isValid() const { return valid_; }
  const BvGePoint3d& minPoint() const { return min_; }
  const BvGePoint3d& maxPoint() const { return max_; }

  void addPoint(const BvGePoint3d& point) {
    if (!valid_) {
      min_ = max_ = point;
      valid_ = true;
      return;
    }
    min_ = {std::min(min_.x, point.x), std::min(min_.y, point.y), std::min(min_.z, point.z)};
    max_ = {std::max(max_.x, point.x), std::max(max_.y, point.y), std::max(max_.z, point.z)};
  }
  void addExt(const BvDbExtents& other) {
    // An empty box's corners bound no geometry; adding them would stretch this box wrongly.
    if (!other.valid_)
      return;
    addPoint(other.min_);
    addPoint(other.max_);
  }
  bool contains(const BvGePoint3d& point) const {
    // Points on the faces count as inside; an empty box contains none.
    return valid_ && point.x >= min_.x && point.x <= max_.x && point.y >= min_.y &&
           point.y <= max_.y && point.z >= min_.z && point.z <= max_.z;
  }

private:
  BvGePoint3d min_;
  BvGePoint3d max_;
  bool valid_ = false;
};
