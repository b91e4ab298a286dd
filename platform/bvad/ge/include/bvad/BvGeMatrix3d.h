// BvGeMatrix3d: an affine transformation of three-dimensional space.
#pragma once

#include <bvad/BvGePoint3d.h>
#include <bvad/BvGeVector3d.h>

class BvGeMatrix3d {
public:
  // The identity.
  BvGeMatrix3d();

  static BvGeMatrix3d translation(const BvGeVector3d& offset);
  // Rotation by angle (radians, counter-clockwise seen against axis) about the axis through center.
  static BvGeMatrix3d rotation(double angle, const BvGeVector3d& axis,
                               const BvGePoint3d& center = BvGePoint3d::kOrigin);
  static BvGeMatrix3d scaling(double factor, const BvGePoint3d& center = BvGePoint3d::kOrigin);
  // Reflection in the plane that contains the line through first and second and the z axis
  // direction: in plan view, a mirror about that line.
  static BvGeMatrix3d mirroring(const BvGePoint3d& first, const BvGePoint3d& second);

  // This transformation applied after other.
  BvGeMatrix3d operator*(const BvGeMatrix3d& other) const;

  BvGePoint3d apply(const BvGePoint3d& point) const;
  BvGeVector3d apply(const BvGeVector3d& vector) const;

  double entry(int row, int column) const { return m_[row][column]; }
  double det() const;
  // The length a unit length in the xy plane gets (the square root of the xy determinant).
  double scale() const;
  bool isIdentity() const;
  bool isEqualTo(const BvGeMatrix3d& other, const BvGeTol& tol = BvGeTol()) const;

private:
  double m_[4][4];
};
