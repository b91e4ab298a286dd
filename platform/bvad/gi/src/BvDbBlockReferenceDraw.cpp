// Block references in the drawing context: the block's entities, placed and with its traits.
#include <bvad/BvDbBlockReference.h>

#include <bvad/BvGiWorldDraw.h>

void BvDbBlockReference::worldDraw(BvGiWorldDraw& draw) const {
  const BvGiWorldDraw::InsertScope insert(draw, position(), rotation(), scaleFactors(),
                                          draw.color(), draw.linetype());
  draw.drawBlock(blockTableRecord());
}
