// Turning a linetype's dash pattern into a pen's dash pattern on a device.
#pragma once

#include <QList>

#include <vector>

struct BvGiPenDashes {
  // Alternating dash and gap lengths in pen widths, starting with a dash; empty for solid.
  QList<qreal> pattern;
  // Where on the pattern a line starts, in pen widths.
  qreal offset = 0.0;
};

// dashes: the linetype's pattern in drawing units (positive dash, negative gap, 0 dot).
// A pattern that would be shorter than a few pixels draws solid, as it would blur into one.
BvGiPenDashes bvgiPenDashes(const std::vector<double>& dashes, double pixelsPerUnit,
                            double penWidth);
