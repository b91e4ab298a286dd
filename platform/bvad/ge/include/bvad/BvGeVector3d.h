// BvGeVector3d: a displacement in three dimensions.
#pragma once

#include <bvad/BvGeTol.h>

#include <cmath>

class BvGeMatrix3d;

class BvGeVector3d {
public:
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;

  constexpr BvGeVector3d() = default;
  constexpr BvGeVector3d(double xx, double yy, double zz) : x(xx), y(yy), z(zz) {}

  double length() const { return std::sqrt(x * x + y * y + z * z); }
  bool isEqualTo(const BvGeVector3d& other, const BvGeTol& tol = BvGeTol()) const {
    return BvGeVector3d(x - other.x, y - other.y, z - other.z).length() <= tol.equalVector();
  }

  constexpr BvGeVector3d operator+(const BvGeVector3d& v) const {
    return {x + v.x, y + v.y, z + v.z};
  }
  constexpr BvGeVector3d operator-(const BvGeVector3d& v) const {
    return {x - v.x, y - v.y, z - v.z};
  }
  constexpr BvGeVector3d operator*(double s) const { return {x * s, y * s, z * s}; }

  // The unit vector of the same direction; the zero vector when this one is no longer than
  // tol's vector tolerance.
  BvGeVector3d normal(const BvGeTol& tol = BvGeTol()) const {
    const double size = length();
    if (size <= tol.equalVector())
      return {};
    return {x / size, y / size, z / size};
  }
  constexpr bool operator==(const BvGeVector3d&) const = default;

  // Applies matrix to this vector in place.
  BvGeVector3d& transformBy(const BvGeMatrix3d& matrix);
};
