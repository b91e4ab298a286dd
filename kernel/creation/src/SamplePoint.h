// What the samplers share about cursor points.
#pragma once

#include <bvad/BvEdJig.h>
#include <bvad/BvGePoint3d.h>

#include <cmath>

namespace creation_detail {

// Three-dimensional coordinates, the last point left alone, a null response accepted.
inline constexpr int kSamplingControls =
    BvEdJig::kAccept3dCoordinates | BvEdJig::kDontUpdateLastPoint | BvEdJig::kNullResponseAccepted;

inline bool isFinitePoint(const BvGePoint3d& point) {
  return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}

}  // namespace creation_detail
