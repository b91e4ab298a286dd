// Finite geometry: the drawing holds finite numbers only, so input and edits that would give
// anything else are refused before they reach an entity.
#pragma once

#include <bvad/BvArray.h>
#include <bvad/BvGeMatrix3d.h>
#include <bvad/BvGePoint3d.h>
#include <bvad/BvGeVector3d.h>

#include <cmath>

inline bool bvIsFinite(double value) { return std::isfinite(value); }

inline bool bvIsFinite(const BvGePoint3d& point) {
  return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}

inline bool bvIsFinite(const BvGeVector3d& vector) {
  return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

inline bool bvIsFinite(const BvArray<BvGePoint3d>& points) {
  for (const BvGePoint3d& point : points)
    if (!bvIsFinite(point))
      return false;
  return true;
}

// Whether point stays finite under transform.
inline bool bvStaysFinite(const BvGePoint3d& point, const BvGeMatrix3d& transform) {
  return bvIsFinite(transform.apply(point));
}
