// Accepting transformations and turning angles with them.
#include "NoteTransform.h"

#include <cmath>

namespace note_transform {

bool isUsable(const BvGeMatrix3d& transform) {
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column)
      if (!std::isfinite(transform.entry(row, column)))
        return false;
  return transform.scale() > 0.0;
}

double transformedAngle(double angle, const BvGeMatrix3d& transform) {
  const BvGeVector3d direction = transform.apply(BvGeVector3d(std::cos(angle), std::sin(angle), 0.0));
  return std::atan2(direction.y, direction.x);
}

}  // namespace note_transform
