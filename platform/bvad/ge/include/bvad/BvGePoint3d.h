// BvGePoint3d: a position in three dimensions.
#pragma once

#include <bvad/BvGeTol.h>
#include <bvad/BvGeVector3d.h>

// Keeps positions apart from displacements: the difference of two points is a vector, and a point
// moved by a vector is a point again. The matrix is only declared here, which is enough for a
// reference.
class BvGeMatrix3d;

class BvGePoint3d {
public:
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;

  constexpr BvGePoint3d() = default;
  constexpr BvGePoint3d(double xx, double yy, double zz) : x(xx), y(yy), z(zz) {}

  static const BvGePoint3d kOrigin;

  double distanceTo(const BvGePoint3d& other) const { return (*this - other).length(); }
  bool isEqualTo(const BvGePoint3d& other, const BvGeTol& tol = BvGeTol()) const {
    // The limit itself still counts as equal.
    return distanceTo(other) <= tol.equalPoint();
  }

  constexpr BvGeVector3d operator-(const BvGePoint3d& p) const {
    return {x - p.x, y - p.y, z - p.z};
  }
  constexpr BvGePoint3d operator+(const BvGeVector3d& v) const {
    return {x + v.x, y + v.y, z + v.z};
  }
  constexpr BvGePoint3d operator-(const BvGeVector3d& v) const {
    return {x - v.x, y - v.y, z - v.z};
  }
  // Compares coordinates exactly, without a tolerance.
  constexpr bool operator==(const BvGePoint3d&) const = default;

  // Applies matrix to this point in place.
  BvGePoint3d& transformBy(const BvGeMatrix3d& matrix);
};

// Defined out here because the class is incomplete inside its own body.
inline constexpr BvGePoint3d BvGePoint3d::kOrigin{0.0, 0.0, 0.0};
