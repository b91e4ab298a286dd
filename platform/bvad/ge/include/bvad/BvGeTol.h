// BvGeTol: the tolerances used when comparing geometry.
#pragma once

// Carries separate limits for comparing points and vectors.
class BvGeTol {
public:
  constexpr BvGeTol() = default;
  constexpr BvGeTol(double equalPoint, double equalVector)
      : equalPoint_(equalPoint), equalVector_(equalVector) {}

  constexpr double equalPoint() const { return equalPoint_; }
  constexpr double equalVector() const { return equalVector_; }
  constexpr void setEqualPoint(double value) { equalPoint_ = value; }
  constexpr void setEqualVector(double value) { equalVector_ = value; }

private:
  // Absolute distances: by default points 1e-11 apart are equal, but vectors differing by 1e-11
  // are not.
  double equalPoint_ = 1e-10;
  double equalVector_ = 1e-12;
};
