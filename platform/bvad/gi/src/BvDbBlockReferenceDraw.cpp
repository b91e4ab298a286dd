// Block references in the drawing context: the block's entities, placed and with its traits,
// once for each place of the array, then the reference's attributes.
#include <bvad/BvDbBlockReference.h>

#include <bvad/BvDbAttribute.h>
#include <bvad/BvDbOpen.h>
#include <bvad/BvGiWorldDraw.h>

#include <cmath>

void BvDbBlockReference::worldDraw(BvGiWorldDraw& draw) const {
  const double c = std::cos(rotation());
  const double s = std::sin(rotation());
  const BvGePoint3d origin = position();
  for (int row = 0; row < rowCount(); ++row)
    for (int column = 0; column < columnCount(); ++column) {
      const double x = column * columnSpacing();
      const double y = row * rowSpacing();
      const BvGePoint3d at{origin.x + x * c - y * s, origin.y + x * s + y * c, origin.z};
      const BvGiWorldDraw::InsertScope insert(draw, at, rotation(), scaleFactors(), draw.color(),
                                              draw.linetype(), draw.trueColor());
      draw.drawBlock(blockTableRecord());
    }
  // Attributes lie where they are; "by block" in them is this reference's.
  const BvGiWorldDraw::InsertScope asIs(draw, BvGePoint3d::kOrigin, 0.0, {1.0, 1.0, 1.0},
                                        draw.color(), draw.linetype(), draw.trueColor());
  for (const BvDbObjectId id : attributeIds())
    if (BvDbObjectPointer<BvDbAttribute> attribute(id, BvDb::kForRead); attribute)
      draw.draw(*attribute);
}
