// How notes take a transformation: which ones they accept and how their angles turn.
#pragma once

#include <bvad/BvGeMatrix3d.h>

namespace note_transform {

// True for a transformation with finite entries that is a similarity in plan view: a move,
// rotation, uniform scaling, mirror, or a product of them.
bool isUsable(const BvGeMatrix3d& transform);

// The angle (radians, from the x axis in the xy plane) that the direction at angle gets:
// a rotation adds its angle, a mirror reflects the angle in the mirror line.
double transformedAngle(double angle, const BvGeMatrix3d& transform);

}  // namespace note_transform
