// Transforming the points an entity keeps, all or none.
#pragma once

#include <ge/BvGeFinite.h>

// Transforms every point of points, or none when one of them would not stay finite (false).
inline bool bvTransformPoints(BvArray<BvGePoint3d>& points, const BvGeMatrix3d& transform) {
  for (const BvGePoint3d& point : points)
    if (!bvStaysFinite(point, transform))
      return false;
  for (BvGePoint3d& point : points)
    point.transformBy(transform);
  return true;
}
