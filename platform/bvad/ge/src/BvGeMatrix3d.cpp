// Affine transformations, and applying them to points and vectors.
#include <bvad/BvGeMatrix3d.h>

#include <cmath>

// Builds and applies 4x4 matrices for column vectors, with the translation in the fourth column.
// The factories start from this identity and fill in only what differs, so the bottom row stays 0
// 0 0 1. Products act from right to left, which is how a turn, scaling or mirror gets its centre:
// move it to the origin, transform, move back.
BvGeMatrix3d::BvGeMatrix3d() : m_{} {
  for (int i = 0; i < 4; ++i)
    m_[i][i] = 1.0;
}

BvGeMatrix3d BvGeMatrix3d::translation(const BvGeVector3d& offset) {
  BvGeMatrix3d result;
  result.m_[0][3] = offset.x;
  result.m_[1][3] = offset.y;
  result.m_[2][3] = offset.z;
  return result;
}

BvGeMatrix3d BvGeMatrix3d::rotation(double angle, const BvGeVector3d& axis,
                                    const BvGePoint3d& center) {
  const double length = axis.length();
  // An axis without a direction gives the identity instead of a division by zero.
  if (length == 0.0)
    return {};
  const double x = axis.x / length;
  const double y = axis.y / length;
  const double z = axis.z / length;
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  const double t = 1.0 - c;
  BvGeMatrix3d turn;
  // The axis-angle formula for a unit axis. With the z axis and 90 degrees, c is 0 and s and t are
  // 1, so (1,0,0) goes to (0,1,0).
  turn.m_[0][0] = t * x * x + c;
  turn.m_[0][1] = t * x * y - s * z;
  turn.m_[0][2] = t * x * z + s * y;
  turn.m_[1][0] = t * x * y + s * z;
  turn.m_[1][1] = t * y * y + c;
  turn.m_[1][2] = t * y * z - s * x;
  turn.m_[2][0] = t * x * z - s * y;
  turn.m_[2][1] = t * y * z + s * x;
  turn.m_[2][2] = t * z * z + c;
  const BvGeVector3d toCenter = center - BvGePoint3d::kOrigin;
  return translation(toCenter) * turn * translation(toCenter * -1.0);
}

BvGeMatrix3d BvGeMatrix3d::scaling(double factor, const BvGePoint3d& center) {
  BvGeMatrix3d scale;
  for (int i = 0; i < 3; ++i)
    scale.m_[i][i] = factor;
  const BvGeVector3d toCenter = center - BvGePoint3d::kOrigin;
  // With factor 2 about x = 1, x = 3 becomes 2, then 4, then 5.
  return translation(toCenter) * scale * translation(toCenter * -1.0);
}

BvGeMatrix3d BvGeMatrix3d::mirroring(const BvGePoint3d& first, const BvGePoint3d& second) {
  const BvGeVector3d direction = second - first;
  const double length = std::hypot(direction.x, direction.y);
  // Only x and y count, so two points one above the other also give the identity.
  if (length == 0.0)
    return {};
  const double ux = direction.x / length;
  const double uy = direction.y / length;
  BvGeMatrix3d reflect;
  // Twice the projection onto the line minus the identity, in x and y only; z is kept. A line
  // along x gives the diagonal 1, -1.
  reflect.m_[0][0] = 2.0 * ux * ux - 1.0;
  reflect.m_[0][1] = 2.0 * ux * uy;
  reflect.m_[1][0] = 2.0 * ux * uy;
  reflect.m_[1][1] = 2.0 * uy * uy - 1.0;
  const BvGeVector3d toFirst = first - BvGePoint3d::kOrigin;
  return translation(toFirst) * reflect * translation(toFirst * -1.0);
}

BvGeMatrix3d BvGeMatrix3d::operator*(const BvGeMatrix3d& other) const {
  // A separate result keeps both operands intact while the sums still read them.
  BvGeMatrix3d result;
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column) {
      double sum = 0.0;
      for (int k = 0; k < 4; ++k)
        sum += m_[row][k] * other.m_[k][column];
      result.m_[row][column] = sum;
    }
  return result;
}

BvGePoint3d BvGeMatrix3d::apply(const BvGePoint3d& p) const {
  return {m_[0][0] * p.x + m_[0][1] * p.y + m_[0][2] * p.z + m_[0][3],
          m_[1][0] * p.x + m_[1][1] * p.y + m_[1][2] * p.z + m_[1][3],
          m_[2][0] * p.x + m_[2][1] * p.y + m_[2][2] * p.z + m_[2][3]};
}

BvGeVector3d BvGeMatrix3d::apply(const BvGeVector3d& v) const {
  // The fourth column is left out: moving space does not change a displacement.
  return {m_[0][0] * v.x + m_[0][1] * v.y + m_[0][2] * v.z,
          m_[1][0] * v.x + m_[1][1] * v.y + m_[1][2] * v.z,
          m_[2][0] * v.x + m_[2][1] * v.y + m_[2][2] * v.z};
}

double BvGeMatrix3d::det() const {
  // Uses the upper 3x3 part only; a mirroring gives -1.
  return m_[0][0] * (m_[1][1] * m_[2][2] - m_[1][2] * m_[2][1]) -
         m_[0][1] * (m_[1][0] * m_[2][2] - m_[1][2] * m_[2][0]) +
         m_[0][2] * (m_[1][0] * m_[2][1] - m_[1][1] * m_[2][0]);
}

double BvGeMatrix3d::scale() const {
  // A mirroring's xy determinant is negative, so the root needs the absolute value. Scaling by 3
  // gives 9, hence 3.
  return std::sqrt(std::fabs(m_[0][0] * m_[1][1] - m_[0][1] * m_[1][0]));
}

bool BvGeMatrix3d::isIdentity() const { return isEqualTo(BvGeMatrix3d()); }

bool BvGeMatrix3d::isEqualTo(const BvGeMatrix3d& other, const BvGeTol& tol) const {
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column)
      if (std::fabs(m_[row][column] - other.m_[row][column]) > tol.equalPoint())
        return false;
  return true;
}

BvGePoint3d& BvGePoint3d::transformBy(const BvGeMatrix3d& matrix) {
  // The new point is complete before it is assigned, so all three sums read the old coordinates.
  return *this = matrix.apply(*this);
}

BvGeVector3d& BvGeVector3d::transformBy(const BvGeMatrix3d& matrix) {
  return *this = matrix.apply(*this);
}
