// The drag loop of jigs on the editor's input.
#include <bvad/BvEdJig.h>

#include <bvad/BvDbBlockTable.h>
#include <bvad/BvDbDatabase.h>
#include <bvad/BvDbEntity.h>
#include <bvad/BvDbHostApplicationServices.h>
#include <bvad/BvDbOpen.h>
#include <bvad/BvEdPrintf.h>
#include <bvad/BvEdView.h>

#include <editor/PromptLoop.h>
#include <editor/TypedInput.h>

#include "CommandState.h"
#include "InputDispatcher.h"

using bved_internal::InputDispatcher;
using Kind = BvEdInputEvent::Kind;

namespace {

BvEdDragRedraw& dragRedraw() {
  static BvEdDragRedraw redraw = nullptr;
  return redraw;
}

// The base point the sampler of the sample in progress gave acquirePoint, if it gave one.
std::optional<BvGePoint3d>& rubberBandBase() {
  static std::optional<BvGePoint3d> base;
  return base;
}

bool endsDrag(BvEdJig::DragStatus status) {
  return status != BvEdJig::kNormal && status != BvEdJig::kNoChange;
}

// Marks the jig as dragging for the life of the scope.
class DraggingScope {
public:
  explicit DraggingScope(bool& dragging) : dragging_(dragging) { dragging_ = true; }
  ~DraggingScope() {
    dragging_ = false;
    rubberBandBase().reset();
  }
  DraggingScope(const DraggingScope&) = delete;
  DraggingScope& operator=(const DraggingScope&) = delete;

private:
  bool& dragging_;
};

}  // namespace

void bvedSetDragRedraw(BvEdDragRedraw redraw) { dragRedraw() = redraw; }

std::optional<BvGePoint3d> bvedDragRubberBandBase() { return rubberBandBase(); }

BvEdJig::DragStatus BvEdJig::drag() {
  const bved_internal::InputContextScope context(BvEdInputContext::kDrag);
  bved_internal::printPrompt(prompt_.c_str());
  const DraggingScope dragging(dragging_);
  hasLastAcquired_ = false;
  InputDispatcher& input = InputDispatcher::instance();

  // One cursor sample: the sampler, then update and redraw when it reports a new point.
  const auto sampleAt = [this](const BvGePoint3d& worldPoint) {
    samplePoint_ = worldPoint;
    rubberBandBase().reset();
    const DragStatus status = sampler();
    if (status != kNormal)
      return status;
    update();
    if (const BvDbEntity* shown = entity(); shown != nullptr && dragRedraw() != nullptr)
      dragRedraw()(*shown);
    return status;
  };
  // A click: sampled, then the drag ends normally, at the new last point, unless the sampler
  // ended it.
  const auto clickAt = [&](const BvGePoint3d& worldPoint) {
    const DragStatus status = sampleAt(worldPoint);
    if (endsDrag(status))
      return status;
    BvEdView::current().setLastPoint(worldPoint);
    return kNormal;
  };

  while (true) {
    if (input.postedCommandWaits())
      return kNormal;
    std::optional<bved_internal::QueuedInput> next =
        input.take({.wholeLine = false, .dragging = true});
    if (!next || next->event.kind == Kind::Escape) {
      bved_internal::markCommandCancelled();
      return kCancel;
    }
    const BvEdInputEvent& event = next->event;
    switch (event.kind) {
      case Kind::PostedCommand: input.prepend(*next); return kNormal;
      case Kind::MouseMove:
        if (const DragStatus status = sampleAt(event.point); endsDrag(status))
          return status;
        break;
      case Kind::MouseRelease: {
        // The cursor sample comes first, then the hooks see the button; one more sample at the
        // same point lets the sampler react to what the hooks did.
        if (const DragStatus status = sampleAt(event.point); endsDrag(status))
          return status;
        bved_internal::notifyMouseHooks(event);
        if (input.postedCommandWaits())
          return kNormal;
        if (const DragStatus status = sampleAt(event.point); endsDrag(status))
          return status;
        break;
      }
      case Kind::MousePress: return clickAt(event.point);
      case Kind::Point: return clickAt(BvEdView::current().ucsToWcs(event.point));
      case Kind::Enter:
        if ((userInputControls_ & kNullResponseAccepted) != 0)
          return kNull;
        break;
      case Kind::Word:
        if (const std::optional<BvGePoint3d> point = bved_internal::parseTypedPoint(event.text))
          return clickAt(BvEdView::current().ucsToWcs(*point));
        [[fallthrough]];
      default:
        bvutPrintf(L"\nInvalid point.");
        bved_internal::printPrompt(prompt_.c_str());
        break;
    }
  }
}

BvEdJig::DragStatus BvEdJig::acquirePoint(BvGePoint3d& point) {
  if (!dragging_)
    return kCancel;
  point = samplePoint_;
  if (hasLastAcquired_ && samplePoint_ == lastAcquired_)
    return kNoChange;
  lastAcquired_ = samplePoint_;
  hasLastAcquired_ = true;
  return kNormal;
}

BvEdJig::DragStatus BvEdJig::acquirePoint(BvGePoint3d& point, const BvGePoint3d& basePoint) {
  if (dragging_)
    rubberBandBase() = basePoint;
  return acquirePoint(point);
}

BvDbObjectId BvEdJig::append() {
  BvDbEntity* appended = entity();
  BvDbDatabase* database = bvdbHostApplicationServices()->workingDatabase();
  if (appended == nullptr || database == nullptr)
    return BvDbObjectId::kNull;
  BvDbObjectPointer<BvDbBlockTableRecord> space(database->currentSpaceId(), BvDb::kForWrite);
  if (!space)
    return BvDbObjectId::kNull;
  BvDbObjectId id;
  if (space->appendBvDbEntity(id, appended) != Bvad::eOk)
    return BvDbObjectId::kNull;
  return id;
}
