// The sampler and the runs of the two-point note jigs.
#include <creation/JigGraph.h>

#include <creation/NoteProperties.h>

#include "SamplePoint.h"
#include "Texts.h"

#include <noteobject/NoteViewFunctions.h>
#include <noteobject/QXNoteLine.h>
#include <noteobject/QXNoteRect.h>

#include <bvad/BvEdPrompt.h>

namespace {
// Places notes defined by two points: a prompt takes the first, a drag supplies the second, and
// the note is then appended and passed to OnAppended. The sampler keeps the latest accepted cursor
// position in currentPoint_, which the derived jigs' update reads. PlaceLine ties the cursor to
// its start point, while PlaceCorners drags freely and refuses a box without extent.
constexpr double kSmallestMove = 1e-6;
}  // namespace

BvEdJig::DragStatus JigGraph::sampler() {
  setUserInputControls(creation_detail::kSamplingControls);
  BvGePoint3d point;
  const DragStatus status = hasBasePoint_ ? acquirePoint(point, basePoint_) : acquirePoint(point);
  if (status != kNormal)
    return status;
  // The first finite sample is accepted since currentPoint_ is still empty; later ones must move
  // by at least kSmallestMove.
  if (!creation_detail::isFinitePoint(point) ||
      (currentPoint_ && point.distanceTo(*currentPoint_) < kSmallestMove))
    return kNoChange;
  currentPoint_ = point;
  return kNormal;
}

void JigGraph::SetBasePoint(const BvGePoint3d& point) {
  basePoint_ = point;
  hasBasePoint_ = true;
}

BvDbObjectId JigGraph::PlaceLine(QXNoteLine& note, NotePanelScope& panel) {
  BvGePoint3d start;
  if (bvedGetPoint(nullptr, creation_texts::kStartPoint, start) != RTNORM)
    return BvDbObjectId::kNull;
  note.SetStartPoint(UcsToWcs(start));
  // The panel is read only after the pick, so changes made in it while the prompt waits reach the
  // note.
  ApplyDefaultProperties(store(), noteType(), &note);
  panel.End();
  setDispPrompt(creation_texts::kEndPoint);
  // The cursor is tied to the start point (the picked point, in world coordinates).
  SetBasePoint(note.GetStartPoint());
  return DragAndAppend();
}

BvDbObjectId JigGraph::PlaceCorners(QXNoteRect& note, BvGePoint3d& firstCorner,
                                    NotePanelScope& panel) {
  if (bvedGetPoint(nullptr, creation_texts::kFirstCorner, firstCorner) != RTNORM)
    return BvDbObjectId::kNull;
  note.SetRotation(UcsToWcs(0.0));
  // firstCorner refers to the caller's variable, which update uses during the drag, so it has to
  // hold world coordinates before drag() starts.
  firstCorner = UcsToWcs(firstCorner);
  // Both corners start at the same point, giving the note a defined, empty box until the first
  // update.
  note.SetPoint(firstCorner, firstCorner);
  ApplyDefaultProperties(store(), noteType(), &note);
  panel.End();
  // No base point: the note itself shows the box.
  setDispPrompt(creation_texts::kOtherCorner);
  if (drag() != kNormal)
    return BvDbObjectId::kNull;
  // A drag can end normally without an accepted sample or back on the first corner; retry_ tells
  // that apart from a cancelled prompt or drag.
  if (!currentPoint_ || currentPoint_->distanceTo(firstCorner) < kSmallestMove) {
    retry_ = true;
    return BvDbObjectId::kNull;
  }
  return AppendDragged();
}

BvDbObjectId JigGraph::DragAndAppend() {
  if (drag() != kNormal)
    return BvDbObjectId::kNull;
  return AppendDragged();
}

BvDbObjectId JigGraph::AppendDragged() {
  const BvDbObjectId id = append();
  OnAppended(id);
  return id;
}
