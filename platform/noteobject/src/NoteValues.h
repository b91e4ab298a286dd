// Checks that keep a note fileable: the drawing file holds finite numbers only.
#pragma once

#include <bvad/BvArray.h>
#include <bvad/BvGeMatrix3d.h>
#include <bvad/BvGePoint3d.h>

#include <cmath>

namespace note_values {

inline bool isFinite(double value) { return std::isfinite(value); }

inline bool isFinite(const BvGePoint3d& point) {
  return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}

// Whether point stays finite under transform.
inline bool staysFinite(const BvGePoint3d& point, const BvGeMatrix3d& transform) {
  return isFinite(transform.apply(point));
}

inline bool isFinite(const BvArray<BvGePoint3d>& points) {
  for (const BvGePoint3d& point : points)
    if (!isFinite(point))
      return false;
  return true;
}

}  // namespace note_values
