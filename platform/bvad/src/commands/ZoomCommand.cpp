// ZOOM: the view's scale and centre, to the extents of the current space, to a window, or by a
// factor.
#include "commands/HostCommands.h"

#include <bvad/BvDbHostApplicationServices.h>
#include <bvad/BvEdPrintf.h>
#include <bvad/BvEdPrompt.h>
#include <bvad/BvEdView.h>
#include <bvad/BvGiScreen.h>

#include "editor/CaseInsensitive.h"
#include "editor/TypedInput.h"

#include <array>

namespace bvad_commands {

namespace {

using bved_internal::equalsIgnoringCase;

// Changes the current view either by fitting a world box to the screen or by multiplying its
// scale. zoomCommand reads one answer and picks the way; extents and window both build a box and
// end in showFrame, while a factor leaves the centre alone. The view is touched only after the
// last prompt and check, so a cancelled or refused zoom leaves it as it was.
void showFrame(const BvDbExtents& frame) {
  BvEdView& view = BvEdView::current();
  const BvGiScreenView fitted = bvgiFitView(frame, view.screenWidth(), view.screenHeight());
  view.setViewCenter(fitted.center);
  view.setPixelsPerUnit(fitted.pixelsPerUnit);
}

void zoomExtents() {
  BvDbDatabase* database = bvdbHostApplicationServices()->workingDatabase();
  if (database == nullptr)
    return;
  showFrame(bvgiSpaceFrame(*database));
}

// Two corners in user coordinates; the view shows the world box around them.
void zoomWindow() {
  BvGePoint3d first;
  if (bvedGetPoint(nullptr, L"\nSpecify first corner: ", first) != RTNORM)
    return;
  BvGePoint3d opposite;
  if (bvedGetPoint(&first, L"\nSpecify opposite corner: ", opposite) != RTNORM)
    return;
  const BvEdView& view = BvEdView::current();
  // The window is upright in user coordinates, which may be turned against the world, so two
  // corners are not enough. With axes turned by 45 degrees, (0,0) and (10,10) both land on world x
  // = 0; the other two corners give the box its width.
  const std::array<BvGePoint3d, 4> corners = {
      first, {opposite.x, first.y, first.z}, opposite, {first.x, opposite.y, first.z}};
  BvDbExtents frame;
  for (const BvGePoint3d& corner : corners)
    frame.addPoint(view.ucsToWcs(corner));
  if (frame.maxPoint().x == frame.minPoint().x || frame.maxPoint().y == frame.minPoint().y) {
    bvutPrintf(L"\nThe window has no area.");
    return;
  }
  showFrame(frame);
}

}  // namespace

void zoomCommand() {
  BvString answer;
  if (bvedGetString(L"\nEnter a scale factor or [Extents/Window] <Extents>: ", answer) != RTNORM)
    return;
  // An empty answer takes the default shown in angle brackets.
  if (answer.empty() || equalsIgnoringCase(answer, L"E") || equalsIgnoringCase(answer, L"Extents"))
    return zoomExtents();
  if (equalsIgnoringCase(answer, L"W") || equalsIgnoringCase(answer, L"Window"))
    return zoomWindow();
  const std::optional<double> factor = bved_internal::parseNumber(answer);
  // Written as a negated comparison so that NaN, which compares false with everything, is refused
  // too.
  if (!factor || !(*factor > 0.0)) {
    bvutPrintf(L"\nExpected a positive scale factor, E or W.");
    return;
  }
  // The factor is relative to the present scale: at 4 pixels per unit, 2 gives 8 and 0.5 gives 2.
  BvEdView::current().setPixelsPerUnit(BvEdView::current().pixelsPerUnit() * *factor);
}

}  // namespace bvad_commands
