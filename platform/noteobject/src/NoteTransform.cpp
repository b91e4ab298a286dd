// Accepting transformations and turning angles with them.
#include "NoteTransform.h"

#include <cmath>

namespace note_transform {

bool isUsable(const BvGeMatrix3d& transform) {
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column)
      if (!std::isfinite(transform.entry(row, column)))
        return false;
  const double a = transform.entry(0, 0);
  const double b = transform.entry(0, 1);
  const double c = transform.entry(1, 0);
  const double d = transform.entry(1, 1);
  const double area = std::fabs(a * d - b * c);
  if (!(area > 0.0))
    return false;
  // Both plan-view axes keep one length and stay at right angles: sizes and angles then
  // follow the note.
  constexpr double kRelativeTolerance = 1e-9;
  return std::fabs((a * a + c * c) - (b * b + d * d)) <= kRelativeTolerance * area &&
         std::fabs(a * b + c * d) <= kRelativeTolerance * area;
}

double transformedAngle(double angle, const BvGeMatrix3d& transform) {
  const BvGeVector3d direction =
      transform.apply(BvGeVector3d(std::cos(angle), std::sin(angle), 0.0));
  return std::atan2(direction.y, direction.x);
}

}  // namespace note_transform
