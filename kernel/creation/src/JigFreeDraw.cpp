// The stroke of the free-hand and cloud jigs.
#include <creation/FreeDrawJigs.h>

#include <creation/NoteProperties.h>

#include "MouseReleaseHook.h"
#include "SamplePoint.h"
#include "Texts.h"

#include <noteobject/NoteViewFunctions.h>

#include <bvad/BvEdInput.h>
#include <bvad/BvEdPrompt.h>

namespace {
// A note needs more than this many points.
constexpr int kFewestPointsLeftOut = 2;
}  // namespace

void RemoveStrokeMouseHook() { creation_detail::RemoveMouseReleaseHook(); }

BvDbObjectId JigFreeDraw::Run() {
  NotePanelScope panel(store(), noteType());
  BvGePoint3d first;
  int answer = bvedGetPoint(nullptr, creation_texts::kStartDrawing, first);
  // The "CANCELCMD" posted at the end of the previous stroke can end this prompt: ask again.
  if (answer != RTNORM && mouseReleased_)
    answer = bvedGetPoint(nullptr, creation_texts::kStartDrawing, first);
  if (answer != RTNORM)
    return BvDbObjectId::kNull;
  mouseReleased_ = false;
  AddPoint(UcsToWcs(first));
  ApplyTypeDefaults();
  panel.End();
  creation_detail::InstallMouseReleaseHook(mouseReleased_);
  setDispPrompt(creation_texts::kReleaseToFinish);
  PrepareDrag();
  if (drag() != kNormal || points_.length() <= kFewestPointsLeftOut)
    return BvDbObjectId::kNull;
  const BvDbObjectId id = Finish();
  OnAppended(id);
  return id;
}

BvDbObjectId JigFreeDraw::Finish() { return append(); }

void JigFreeDraw::ApplyTypeDefaults() {}

void JigFreeDraw::PrepareDrag() {}

BvEdJig::DragStatus JigFreeDraw::AcquireStrokePoint(BvGePoint3d& point, bool& handled) {
  setUserInputControls(creation_detail::kSamplingControls);
  const DragStatus status = acquirePoint(point);
  handled = mouseReleased_;
  if (mouseReleased_) {
    // The host ends the drag with kNormal once the posted string waits.
    (void)bvedPostCommand(creation_texts::kCancelCommand);
    return kNormal;
  }
  if (status == kNormal &&
      (!creation_detail::isFinitePoint(point) || points_.length() >= kMostPoints))
    return kNoChange;
  return status;
}
