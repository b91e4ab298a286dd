// Test commands that drag with BvEdJig or ask with a message box.
#include "TestCommands.h"

#include <bvad/BvDbBlockTable.h>
#include <bvad/BvDbCircle.h>
#include <bvad/BvDbDatabase.h>
#include <bvad/BvDbHostApplicationServices.h>
#include <bvad/BvDbOpen.h>
#include <bvad/BvDbPolyline.h>
#include <bvad/BvEdCommandStack.h>
#include <bvad/BvEdInput.h>
#include <bvad/BvEdJig.h>
#include <bvad/BvEdMouseHook.h>
#include <bvad/BvEdPrintf.h>
#include <bvad/BvEdPrompt.h>
#include <bvad/BvEdView.h>
#include <bvad/BvUiMessageBox.h>

#include <cmath>
#include <memory>

namespace {

// Two commands pick a first point, pass it to a jig and, once the drag ends normally, build a new
// entity from the jig's geometry, which appendToSpace adds to the working database's current
// space. A third command only prints how its message box was answered. The stroke command and its
// mouse hook communicate through strokeReleased, because the hook is a plain function that cannot
// reach the jig. All three are registered under one group name, so a single removeGroup call takes
// them out.
constexpr const wchar_t* kGroup = L"WINDOW_TESTS";

// The radius of a circle follows the cursor; the centre is the base point of a rubber band.
class CircleJig : public BvEdJig {
public:
  explicit CircleJig(const BvGePoint3d& center) : circle_(center, 1.0) {}
  DragStatus sampler() override { return acquirePoint(cursor_, circle_.center()); }
  // The distance ignores z: with the centre at (5, 5) and the cursor at (8, 5), hypot(3, 0) gives
  // a radius of 3. If setRadius refuses the value, this returns false.
  bool update() override {
    const BvGePoint3d center = circle_.center();
    return circle_.setRadius(std::hypot(cursor_.x - center.x, cursor_.y - center.y)) == Bvad::eOk;
  }
  BvDbEntity* entity() const override { return const_cast<BvDbCircle*>(&circle_); }
  const BvDbCircle& circle() const { return circle_; }

private:
  BvDbCircle circle_;
  BvGePoint3d cursor_;
};

// The unique_ptr still owns the entity during the append, so a failed append deletes it on return.
// Only after success is it released and closed.
void appendToSpace(std::unique_ptr<BvDbEntity> entity) {
  BvDbDatabase* database = bvdbHostApplicationServices()->workingDatabase();
  BvDbObjectPointer<BvDbBlockTableRecord> space(database->currentSpaceId(), BvDb::kForWrite);
  BvDbObjectId id;
  if (space && space->appendBvDbEntity(id, entity.get()) == Bvad::eOk)
    static_cast<void>(entity.release()->close());
}

void jigCircleCommand() {
  BvGePoint3d center;
  if (bvedGetPoint(nullptr, L"\nCentre: ", center) != RTNORM)
    return;
  // The pick is in user coordinates and the jig works in world ones. With an unrotated user origin
  // at (10, 5), a pick of (2, 2) becomes (12, 7).
  CircleJig jig(BvEdView::current().ucsToWcs(center));
  jig.setDispPrompt(L"\nRadius: ");
  if (jig.drag() != BvEdJig::kNormal)
    return;
  appendToSpace(std::make_unique<BvDbCircle>(jig.circle().center(), jig.circle().radius()));
}

bool strokeReleased = false;

void strokeHook(unsigned int message, const BvGePoint3d&) {
  if (message == kBvEdLeftButtonUp && !strokeReleased) {
    strokeReleased = true;
    bvedPostCommand(L"CANCELCMD");
  }
}

class StrokeJig : public BvEdJig {
public:
  explicit StrokeJig(const BvGePoint3d& first) { points_.append(first); }
  // Samples accumulate instead of replacing each other, and only normal ones are kept. A press at
  // (1, 1) followed by samples at (3, 2) and (5, 4) gives three points.
  DragStatus sampler() override {
    BvGePoint3d point;
    const DragStatus status = acquirePoint(point);
    if (status == kNormal)
      points_.append(point);
    return status;
  }
  bool update() override {
    stroke_.setPoints(points_);
    return true;
  }
  BvDbEntity* entity() const override { return const_cast<BvDbPolyline*>(&stroke_); }
  const BvArray<BvGePoint3d>& points() const { return points_; }

private:
  BvArray<BvGePoint3d> points_;
  BvDbPolyline stroke_;
};

void strokeCommand() {
  BvGePoint3d first;
  if (bvedGetPoint(nullptr, L"\nPress to start the stroke: ", first) != RTNORM)
    return;
  // Cleared before the hook goes in, since a true left from the previous stroke would make the
  // hook ignore this release.
  strokeReleased = false;
  static_cast<void>(bvedInstallMouseHook(&strokeHook));
  StrokeJig jig(BvEdView::current().ucsToWcs(first));
  jig.setDispPrompt(L"\nDraw the stroke: ");
  const BvEdJig::DragStatus status = jig.drag();
  // Removed before the status is checked, so that the early return cannot leave the hook
  // installed.
  static_cast<void>(bvedRemoveMouseHook(&strokeHook));
  if (status != BvEdJig::kNormal || !strokeReleased)
    return;
  auto stroke = std::make_unique<BvDbPolyline>();
  stroke->setPoints(jig.points());
  appendToSpace(std::move(stroke));
}

void messageCommand() {
  const int answer = bvuiMessageBox(nullptr, L"Go on?", L"Test", BvUiMessageButtons::OkCancel);
  bvutPrintf(L"\nanswer %ls", answer == IDOK ? L"OK" : L"Cancel");
}

}  // namespace

void registerTestCommands() {
  BvEdCommandStack* stack = bvedCommandStack();
  static_cast<void>(stack->addCommand(kGroup, L"TESTJIGCIRCLE", L"TESTJIGCIRCLE", kBvEdCommandModal,
                                      &jigCircleCommand));
  static_cast<void>(
      stack->addCommand(kGroup, L"TESTSTROKE", L"TESTSTROKE", kBvEdCommandModal, &strokeCommand));
  static_cast<void>(stack->addCommand(kGroup, L"TESTMESSAGE", L"TESTMESSAGE", kBvEdCommandModal,
                                      &messageCommand));
}

void removeTestCommands() { static_cast<void>(bvedCommandStack()->removeGroup(kGroup)); }
