// How notes take a transformation: which ones they accept and how their angles turn.
#pragma once

#include <bvad/BvGeMatrix3d.h>

namespace note_transform {

// True for a transformation with finite entries that keeps plan-view lengths from collapsing
// (move, rotation, uniform scaling, mirror, and products of them).
bool isUsable(const BvGeMatrix3d& transform);

// The angle (radians, from the x axis in the xy plane) that the direction at angle gets:
// a rotation adds its angle, a mirror reflects the angle in the mirror line.
double transformedAngle(double angle, const BvGeMatrix3d& transform);

}  // namespace note_transform
