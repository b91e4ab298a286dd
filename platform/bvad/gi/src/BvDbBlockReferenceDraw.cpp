// Block references in the drawing context: the block's entities, placed and with its traits,
// once for each place of the array, then the reference's attributes.
#include <bvad/BvDbBlockReference.h>

#include <bvad/BvDbAttribute.h>
#include <bvad/BvDbOpen.h>
#include <bvad/BvGiWorldDraw.h>

#include <cmath>
#include <vector>

namespace {

// An array of more places than this (a drawing may ask for 32767 x 32767) is drawn at its four
// corners only, so that its extents stay right and drawing it ends.
constexpr long kMostArrayPlaces = 10000;

// The columns and rows to draw at: all, or the first and the last of each.
std::vector<int> placesAlong(int count, bool all) {
  std::vector<int> places;
  for (int i = 0; i < count; ++i)
    if (all || i == 0 || i == count - 1)
      places.push_back(i);
  return places;
}

}  // namespace

void BvDbBlockReference::worldDraw(BvGiWorldDraw& draw) const {
  const double c = std::cos(rotation());
  const double s = std::sin(rotation());
  const BvGePoint3d origin = position();
  const bool all = static_cast<long>(columnCount()) * rowCount() <= kMostArrayPlaces;
  for (const int row : placesAlong(rowCount(), all))
    for (const int column : placesAlong(columnCount(), all)) {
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
