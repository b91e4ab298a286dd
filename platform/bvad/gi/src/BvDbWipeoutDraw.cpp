// Wipeouts in the drawing context: the frame filled in the paper's colour, without an outline.
#include <bvad/BvDbWipeout.h>

#include <bvad/BvGiWorldDraw.h>

#include <vector>

void BvDbWipeout::worldDraw(BvGiWorldDraw& draw) const {
  const std::vector<BvGePoint3d> outline(frame().begin(), frame().end());
  draw.paperPolygon(outline);
}
