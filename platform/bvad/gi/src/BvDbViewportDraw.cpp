// Viewports in the drawing context: the frame, then model space seen through it.
#include <bvad/BvDbViewport.h>

#include <bvad/BvDbDatabase.h>
#include <bvad/BvDbSymbolUtilities.h>
#include <bvad/BvGiWorldDraw.h>

#include <array>

void BvDbViewport::worldDraw(BvGiWorldDraw& draw) const {
  const BvGePoint3d& center = centerPoint();
  const double halfWidth = width() / 2.0;
  const double halfHeight = height() / 2.0;
  const std::array<BvGePoint3d, 4> frame = {
      BvGePoint3d(center.x - halfWidth, center.y - halfHeight, center.z),
      BvGePoint3d(center.x + halfWidth, center.y - halfHeight, center.z),
      BvGePoint3d(center.x + halfWidth, center.y + halfHeight, center.z),
      BvGePoint3d(center.x - halfWidth, center.y + halfHeight, center.z)};
  const BvArray<BvGePoint3d>& clip = clipBoundary();
  // A clipped viewport's outline is an entity of the layout of its own.
  if (clip.isEmpty())
    draw.polyline(frame, true);
  const BvDbDatabase* database = this->database();
  if (!isViewShown() || database == nullptr)
    return;
  std::span<const BvGePoint3d> outline = frame;
  if (!clip.isEmpty())
    outline = std::span<const BvGePoint3d>(&clip[0], static_cast<std::size_t>(clip.length()));
  // Dashes in paper lengths, as on the layout, unless the drawing scales them with the view.
  const BvGiWorldDraw::ViewportView view{center,
                                         viewCenter(),
                                         scale(),
                                         twistAngle(),
                                         outline,
                                         frozenLayerIds(),
                                         database->psltscale() ? 1.0 : scale()};
  const BvGiWorldDraw::ViewportScope scope(draw, view);
  if (scope.contentsShown())
    draw.drawBlock(BvDbSymbolUtilities::servicesPtr106()->blockModelSpaceId(database));
}
