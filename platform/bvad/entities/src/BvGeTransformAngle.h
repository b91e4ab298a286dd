// How a transformation turns a direction in the xy plane, for entities that keep an angle.
#pragma once

#include <bvad/BvGeMatrix3d.h>

#include <cmath>

// The angle that the direction at angle gets under transform.
inline double bvTransformedAngle(double angle, const BvGeMatrix3d& transform) {
  const BvGeVector3d direction =
      transform.apply(BvGeVector3d(std::cos(angle), std::sin(angle), 0.0));
  return std::atan2(direction.y, direction.x);
}
