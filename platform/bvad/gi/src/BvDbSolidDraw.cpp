// Solids in the drawing context: filled.
#include <bvad/BvDbSolid.h>

#include <bvad/BvGiWorldDraw.h>

#include <vector>

void BvDbSolid::worldDraw(BvGiWorldDraw& draw) const {
  const std::vector<BvGePoint3d> outline(corners().begin(), corners().end());
  draw.polygon(outline);
}
