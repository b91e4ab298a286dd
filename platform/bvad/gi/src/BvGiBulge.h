// Segments with a bulge, as the points of their arc.
#pragma once

#include <bvad/BvGiWorldDraw.h>

#include <vector>

// The points of the segment from start to end bulged by bulge (the tangent of a quarter of its
// arc's angle, positive counter-clockwise), chords within a quarter pixel of draw's device; the
// start is included, the end is not. A bulge of 0 is a straight segment: the start alone.
void bvgiAppendBulgedSegment(const BvGiWorldDraw& draw, const BvGePoint3d& start,
                             const BvGePoint3d& end, double bulge, std::vector<BvGePoint3d>& out);
