// ZOOM: the view's scale and centre, to the extents of the current space, to a window, or by a
// factor.
#include "HostCommands.h"

#include <bvad/BvDbHostApplicationServices.h>
#include <bvad/BvEdPrintf.h>
#include <bvad/BvEdPrompt.h>
#include <bvad/BvEdSysVars.h>
#include <bvad/BvEdView.h>
#include <bvad/BvGiScreen.h>

#include <editor/CaseInsensitive.h>
#include <editor/PromptLoop.h>
#include <editor/TypedInput.h>

#include <array>
#include <optional>

namespace bvad_commands {

namespace {

using bved_internal::equalsIgnoringCase;

// Centre and scale both come from one fit of the frame to the view's screen width and height, so
// they have to be set together.
void showFrame(const BvDbExtents& frame) {
  BvEdView& view = BvEdView::current();
  const BvGiScreenView fitted = bvgiFitView(frame, view.screenWidth(), view.screenHeight());
  view.setViewCenter(fitted.center);
  view.setPixelsPerUnit(fitted.pixelsPerUnit);
}

void zoomExtents() {
  BvDbDatabase* database = bvdbHostApplicationServices()->workingDatabase();
  // Without a working database there is nothing to measure, and the view stays as it is.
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
  // All four corners are converted because user axes may be turned against the world's. With axes
  // turned 45 degrees about Z, the picks 0,0 and 10,10 both land on world x = 0; only the other
  // two corners, at x = 7.07 and -7.07, give the box its width.
  const std::array<BvGePoint3d, 4> corners = {
      first, {opposite.x, first.y, first.z}, opposite, {first.x, opposite.y, first.z}};
  BvDbExtents frame;
  for (const BvGePoint3d& corner : corners)
    frame.addPoint(view.ucsToWcs(corner));
  // Tested on the world box, after the conversion: a box without width or height gives no scale to
  // fit.
  if (frame.maxPoint().x == frame.minPoint().x || frame.maxPoint().y == frame.minPoint().y) {
    bvutPrintf(L"\nThe window has no area.");
    return;
  }
  showFrame(frame);
}

// What the first answer asks for.
struct ZoomChoice {
  // The factor is read for kFactor only; the other kinds leave it at 1.
  enum Kind { kExtents, kWindow, kFactor } kind = kExtents;
  double factor = 1.0;
};

// An empty optional is text that did not parse as a number. The negated comparison turns away NaN
// as well as zero and negative factors.
std::optional<ZoomChoice> factorChoice(std::optional<double> factor) {
  if (!factor || !(*factor > 0.0))
    return std::nullopt;
  return ZoomChoice{ZoomChoice::kFactor, *factor};
}

// One word of a typed line, so that "ZOOM W 0,0 10,10" is one line; an answer it cannot take is
// told and asked again.
int askChoice(ZoomChoice& choice) {
  using Kind = BvEdInputEvent::Kind;
  const auto accept = [&](const BvEdInputEvent& event) -> std::optional<int> {
    std::optional<ZoomChoice> chosen;
    if (event.kind == Kind::Enter ||
        (event.kind == Kind::Word &&
         (equalsIgnoringCase(event.text, L"E") || equalsIgnoringCase(event.text, L"Extents"))))
      chosen = ZoomChoice{ZoomChoice::kExtents};
    else if (event.kind == Kind::Word &&
             (equalsIgnoringCase(event.text, L"W") || equalsIgnoringCase(event.text, L"Window")))
      chosen = ZoomChoice{ZoomChoice::kWindow};
    else if (event.kind == Kind::Word)
      chosen = factorChoice(bved_internal::parseNumber(event.text));
    else if (event.kind == Kind::Number)
      chosen = factorChoice(event.number);
    // Other kinds of event end here too, and the caller's choice is left untouched.
    if (!chosen)
      return std::nullopt;
    choice = *chosen;
    return RTNORM;
  };
  return bved_internal::runPrompt(L"\nEnter a scale factor or [Extents/Window] <Extents>: ",
                                  L"\nExpected a positive scale factor, E or W.", false, accept);
}

}  // namespace

void zoomCommand() {
  ZoomChoice choice;
  if (askChoice(choice) != RTNORM)
    return;
  switch (choice.kind) {
    case ZoomChoice::kExtents: return zoomExtents();
    case ZoomChoice::kWindow: return zoomWindow();
    case ZoomChoice::kFactor:
      // The factor is relative to the present scale, and the centre stays: 2 at 50 pixels per unit
      // gives 100, 0.5 gives 25.
      BvEdView::current().setPixelsPerUnit(BvEdView::current().pixelsPerUnit() * choice.factor);
      return;
  }
}

}  // namespace bvad_commands
