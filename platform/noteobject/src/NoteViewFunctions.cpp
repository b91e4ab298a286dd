// The current view as notes see it, from the host's view state.
#include <noteobject/NoteViewFunctions.h>

#include <bvad/BvEdView.h>

int Is2DView() { return BvEdView::current().is2D() ? 1 : 0; }

BvGePoint3d UcsToWcs(const BvGePoint3d& point) { return BvEdView::current().ucsToWcs(point); }

double UcsToWcs(double angle) { return angle + BvEdView::current().ucsAngle(); }

double PixelToWcs(double pixels) {
  const double pixelsPerUnit = BvEdView::current().pixelsPerUnit();
  return pixelsPerUnit > 0.0 ? pixels / pixelsPerUnit : pixels;
}

BvString GetCurCommandNames() { return BvEdView::current().commandNames(); }
