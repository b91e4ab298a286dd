// The jigs' samplers on the host's input queue, in-process: points that are not finite are no
// change, a stroke stops taking points at its cap, and the release still ends it.
#include "FrameTestSupport.h"

#include <creation/FreeDrawJigs.h>
#include <creation/ShapeJigs.h>
#include <store/NoteStore.h>

#include <bvad/BvEdInput.h>

#include <cmath>
#include <limits>

namespace {

using Kind = BvEdInputEvent::Kind;

// Neither value is finite, but they behave differently: a comparison with NaN is false, while
// infinity compares as a number.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

int g_redraws = 0;
void countRedraw(const BvDbEntity&) { ++g_redraws; }

// The input queue, input source and redraw hook are shared by the whole process. They are
// therefore reset before each test and again after it, so that unread events cannot reach the next
// one.
class JigSamplerTest : public WorkingDrawingTest {
protected:
  void SetUp() override {
    WorkingDrawingTest::SetUp();
    bvedClearInput();
    bvedSetInputSource(nullptr);
    g_redraws = 0;
    bvedSetDragRedraw(&countRedraw);
  }
  void TearDown() override {
    bvedSetDragRedraw(nullptr);
    bvedClearInput();
    bvedSetInputSource(nullptr);
    WorkingDrawingTest::TearDown();
  }

  static void queue(Kind kind, double x, double y) {
    bvedQueueInput(kind == Kind::Point ? BvEdInputEvent::makePoint({x, y, 0.0})
                                       : BvEdInputEvent::makeMouse(kind, {x, y, 0.0}));
  }
  // What is queued is the whole input: afterwards every prompt answers as for Escape.
  static void endOfInput() { bvedEndInput(); }

  // A fatal check cannot be used in a function that returns a value, so a note that does not open
  // gives an empty list, which the caller's length check reports.
  static BvArray<BvGePoint3d> strokePoints(BvDbObjectId id) {
    BvDbObjectPointer<QXNoteHandDrawLine> note(id, BvDb::kForRead);
    EXPECT_TRUE(note);
    return note ? note->GetPointList() : BvArray<BvGePoint3d>();
  }

  // Handed to the stroke jigs, which set it when the release ends the stroke.
  bool mouseReleased_ = false;
};

TEST_F(JigSamplerTest, ATwoPointJigTakesNoPointThatIsNotFinite) {
  queue(Kind::Point, 0, 0);
  for (const BvGePoint3d bad :
       {BvGePoint3d(kNaN, 1, 0), BvGePoint3d(1, kInfinity, 0), BvGePoint3d(1, 1, -kInfinity)})
    bvedQueueInput(BvEdInputEvent::makeMouse(Kind::MouseMove, bad));
  queue(Kind::MouseMove, 3, 4);
  bvedQueueInput(BvEdInputEvent::makeMouse(Kind::MouseMove, {kNaN, kNaN, kNaN}));
  queue(Kind::Point, 3, 4);
  endOfInput();
  BvDbObjectId id;
  {
    JigLine jig(GetNoteStore());
    id = jig.Run();
  }
  ASSERT_FALSE(id.isNull());
  EXPECT_EQ(g_redraws, 1) << "only the finite sample changes the note";
  BvDbObjectPointer<QXNoteLine> note(id, BvDb::kForRead);
  ASSERT_TRUE(note);
  EXPECT_EQ(note->GetEndPoint(), BvGePoint3d(3, 4, 0));
}

TEST_F(JigSamplerTest, AStrokeTakesNoPointThatIsNotFinite) {
  BvDbObjectId id;
  {
    queue(Kind::Point, 0, 0);
    bvedQueueInput(BvEdInputEvent::makeMouse(Kind::MouseMove, {kNaN, 0, 0}));
    queue(Kind::MouseMove, 5, 0);
    bvedQueueInput(BvEdInputEvent::makeMouse(Kind::MouseMove, {kInfinity, 0, 0}));
    queue(Kind::MouseMove, 10, 0);
    queue(Kind::MouseRelease, 10, 0);
    endOfInput();
    JigHandDrawLine jig(GetNoteStore(), mouseReleased_);
    id = jig.Run();
  }
  ASSERT_FALSE(id.isNull());
  const BvArray<BvGePoint3d> points = strokePoints(id);
  ASSERT_EQ(points.length(), 3);
  EXPECT_EQ(points[1], BvGePoint3d(5, 0, 0));
  EXPECT_EQ(points[2], BvGePoint3d(10, 0, 0));
}

// A stroke whose notes are not redrawn at every sample, so that a full stroke stays quick.
class UncopiedStroke : public JigHandDrawLine {
public:
  using JigHandDrawLine::JigHandDrawLine;
  // Reports success without doing the base class's work for each sample.
  bool update() override { return true; }
};

TEST_F(JigSamplerTest, AFullStrokeTakesNoMorePointsAndTheReleaseStillEndsIt) {
  queue(Kind::Point, 0, 0);
  for (int step = 1; step <= JigFreeDraw::kMostPoints + 10; ++step)
    queue(Kind::MouseMove, 2.0 * step, 0);
  queue(Kind::MouseRelease, 0, 50);
  endOfInput();
  UncopiedStroke jig(GetNoteStore(), mouseReleased_);
  EXPECT_FALSE(jig.Run().isNull());
  EXPECT_EQ(jig.points().length(), JigFreeDraw::kMostPoints);
  EXPECT_TRUE(mouseReleased_);
  EXPECT_EQ(jig.points()[JigFreeDraw::kMostPoints - 1],
            BvGePoint3d(2.0 * (JigFreeDraw::kMostPoints - 1), 0, 0));
}

}  // namespace
