// Prompts and jigs on the input queue: statuses, posted command strings, mouse hooks.
#include <bvad/BvDbLine.h>
#include <bvad/BvEdJig.h>
#include <bvad/BvEdMouseHook.h>
#include <bvad/BvEdPrompt.h>
#include <bvad/BvEdView.h>

#include "EditorTestSupport.h"

#include <bvad/BvUtf8.h>

#include <QTimer>

#include <cmath>
#include <numbers>

namespace {

using Kind = BvEdInputEvent::Kind;

// Drags the end point of a line from the origin and records what the drag loop did.
class LineJig : public BvEdJig {
public:
  // Both ends start at the origin. The line belongs to no database yet, so the jig owns it until
  // append() succeeds.
  LineJig() : line_(new BvDbLine(BvGePoint3d::kOrigin, BvGePoint3d::kOrigin)) {}
  // The object id tells who owns the line. Without one it was never appended and is deleted here.
  // With one it belongs to the database, which still needs it, so it is just closed.
  ~LineJig() override {
    if (line_->objectId().isNull())
      delete line_;
    else
      EXPECT_EQ(line_->close(), Bvad::eOk);
  }

  // The sample is stored before onSample runs, so the count passed on includes the current one.
  // The cursor moves on kNormal alone, so other statuses leave the last good position for
  // update().
  DragStatus sampler() override {
    BvGePoint3d point;
    const DragStatus status = acquirePoint(point, BvGePoint3d::kOrigin);
    samples.push_back({point, status});
    if (onSample)
      onSample(samples.size());
    if (status == kNormal)
      cursor_ = point;
    return status;
  }
  // Counts its calls, so tests can compare updates with samples: a sample answered with kNoChange
  // brings no update.
  bool update() override {
    ++updates;
    line_->setEndPoint(cursor_);
    return true;
  }
  BvDbEntity* entity() const override { return line_; }

  struct Sample {
    BvGePoint3d point;
    DragStatus status;
  };
  std::vector<Sample> samples;
  int updates = 0;
  // Optional. Tests use it to act in the middle of a drag, for example to post a command string at
  // a chosen sample.
  std::function<void(std::size_t)> onSample;
  BvDbLine* line() const { return line_; }

private:
  BvDbLine* line_;
  BvGePoint3d cursor_;
};

struct HookCall {
  unsigned int message;
  BvGePoint3d point;
};
// Global because a hook is a plain function that receives no context of its own. SetUp empties it
// so that calls from an earlier test do not count.
std::vector<HookCall> hookCalls;
void recordingHook(unsigned int message, const BvGePoint3d& point) {
  hookCalls.push_back({message, point});
}
// Removes itself while it is being called, so the dispatcher must cope with its list changing
// underneath it. It records first, so its one call still shows up.
void selfRemovingHook(unsigned int message, const BvGePoint3d& point) {
  recordingHook(message, point);
  EXPECT_TRUE(bvedRemoveMouseHook(selfRemovingHook));
}

class PromptAndJigTest : public EditorTest {
protected:
  // The base goes first because it opens the drawing. Tests here move the user coordinate system,
  // so it is set back to the origin without rotation both before and after each of them.
  void SetUp() override {
    EditorTest::SetUp();
    hookCalls.clear();
    BvEdView::current().setUcs(BvGePoint3d::kOrigin, 0.0);
  }
  // The results of the removals are ignored because most tests install no hook, and
  // selfRemovingHook may already be gone.
  void TearDown() override {
    (void)bvedRemoveMouseHook(recordingHook);
    (void)bvedRemoveMouseHook(selfRemovingHook);
    BvEdView::current().setUcs(BvGePoint3d::kOrigin, 0.0);
    EditorTest::TearDown();
  }
  // The prompt text matters: a test searches the transcript for it. No base point is passed.
  static int getPoint(BvGePoint3d& point) { return bvedGetPoint(nullptr, L"\nPoint: ", point); }
};

TEST_F(PromptAndJigTest, PointPromptAnswersEachKindOfInput) {
  // The origin moves to world 10,0. Mouse positions are world points, so a press at 15,1 answers
  // 5,1, while typed and scripted points are taken as user coordinates and stay as given.
  BvEdView::current().setUcs({10.0, 0.0, 0.0}, 0.0);
  struct Case {
    std::function<void(ScriptedInput&)> give;
    int status;
    BvGePoint3d point;
  };
  // A mouse move alone does not answer the prompt, and unreadable text makes it ask again. In both
  // cases the point queued behind is the answer.
  const Case cases[] = {
      {[](ScriptedInput& in) { in.typed(L"3,4"); }, RTNORM, {3, 4, 0}},
      {[](ScriptedInput& in) { in.typed(L"1.5,-2,7"); }, RTNORM, {1.5, -2, 7}},
      {[](ScriptedInput& in) { in.point(5, 6); }, RTNORM, {5, 6, 0}},
      {[](ScriptedInput& in) { in.mouse(Kind::MousePress, 15, 1); }, RTNORM, {5, 1, 0}},
      {[](ScriptedInput& in) { in.mouse(Kind::MouseMove, 1, 1).point(2, 2); }, RTNORM, {2, 2, 0}},
      {[](ScriptedInput& in) { in.typed(L"nonsense").point(8, 9); }, RTNORM, {8, 9, 0}},
      {[](ScriptedInput& in) { in.enter(); }, RTNONE, {}},
      {[](ScriptedInput& in) { in.typed(L""); }, RTNONE, {}},
      {[](ScriptedInput& in) { in.escape(); }, RTCAN, {}},
      {[](ScriptedInput&) {}, RTCAN, {}},  // the end of the input
  };
  for (const Case& c : cases) {
    bvedSetInputSource(&input);
    c.give(input);
    BvGePoint3d point;
    EXPECT_EQ(getPoint(point), c.status);
    if (c.status == RTNORM) {
      EXPECT_TRUE(point.isEqualTo(c.point)) << point.x << "," << point.y << "," << point.z;
    }
    // Nothing may be left over, or it would answer the prompt of the next case.
    EXPECT_TRUE(input.exhausted());
  }
  EXPECT_NE(transcript().find("\nPoint: \nInvalid point.\nPoint: "), std::string::npos);
}

// Relative and polar points start from the last point given, whichever way it was given; the
// user coordinate system here is moved to 10,0 and turned by 90 degrees.
TEST_F(PromptAndJigTest, RelativeAndPolarPointsStartFromTheLastPoint) {
  // After the quarter turn the user x axis points along world y. A press at world 10,7 is 7 away
  // from the origin in that direction, which gives user 7,0.
  BvEdView::current().setUcs({10.0, 0.0, 0.0}, std::numbers::pi / 2);
  struct Case {
    const char* name;
    std::function<void(ScriptedInput&)> giveLast;  // answers the first prompt
    const wchar_t* typed;                          // answers the second
    BvGePoint3d expected;                          // user coordinates
  };
  // Polar input is distance<angle in degrees, measured in user coordinates: 100<30 is 100·cos 30°,
  // 100·sin 30°, about 86.6,50. With @ the result is added to the last point, so @2<90 from 1,2
  // gives 1,4.
  const Case cases[] = {
      {"relative after a typed point",
       [](ScriptedInput& in) { in.typed(L"1,2"); },
       L"@3,4",
       {4, 6, 0}},
      {"relative with z", [](ScriptedInput& in) { in.typed(L"1,2,3"); }, L"@1,1,-3", {2, 3, 0}},
      {"polar relative", [](ScriptedInput& in) { in.typed(L"1,2"); }, L"@2<90", {1, 4, 0}},
      {"polar relative, negative angle",
       [](ScriptedInput& in) { in.typed(L"0,0"); },
       L"@10<-30",
       {10 * std::sqrt(3.0) / 2, -5, 0}},
      {"absolute polar ignores the last point",
       [](ScriptedInput& in) { in.typed(L"5,5"); },
       L"100<30",
       {50 * std::sqrt(3.0), 50, 0}},
      {"after a mouse press (world 10,7 is user 7,0)",
       [](ScriptedInput& in) { in.mouse(Kind::MousePress, 10, 7); },
       L"@1,1",
       {8, 1, 0}},
      {"after a script point",
       [](ScriptedInput& in) { in.point(-1, -1); },
       L"@+.5<180",
       {-1.5, -1, 0}},
  };
  for (const Case& c : cases) {
    // Two answers are queued for two prompts. The first sets the last point, replacing the one
    // left by the previous case, and the second is measured from it.
    c.giveLast(input);
    input.typed(c.typed);
    BvGePoint3d point;
    ASSERT_EQ(getPoint(point), RTNORM) << c.name;
    ASSERT_EQ(getPoint(point), RTNORM) << c.name;
    EXPECT_TRUE(point.isEqualTo(c.expected, BvGeTol(1e-9, 1e-12)))
        << c.name << ": " << point.x << "," << point.y << "," << point.z;
  }

  // On an axis the direction is exact, not a rounding error away from it.
  input.typed(L"10<270");
  BvGePoint3d onAxis;
  // The comparison below is exact on purpose. A cosine of 270 degrees computed through radians is
  // a tiny number other than zero, so it would fail there.
  ASSERT_EQ(getPoint(onAxis), RTNORM);
  EXPECT_EQ(onAxis.x, 0.0);
  EXPECT_EQ(onAxis.y, -10.0);

  // What is none of these is refused, and the prompt asks again.
  for (const wchar_t* wrong :
       {L"@", L"@3", L"@3,", L"<30", L"10<", L"10<30<5", L"@a<30", L"@1e308,0"}) {
    // The first point makes the last x 1e308. Adding 1e308 again exceeds the largest double, about
    // 1.8e308, so the final entry is refused for overflow and not for its form. The point 0,0
    // answers the repeated prompt.
    input.typed(L"1e308,0").typed(wrong).point(0, 0);
    BvGePoint3d point;
    ASSERT_EQ(getPoint(point), RTNORM);
    // The search starts here, so a refusal from an earlier entry cannot satisfy it.
    const std::size_t before = transcript().size();
    ASSERT_EQ(getPoint(point), RTNORM);
    EXPECT_TRUE(point.isEqualTo({0, 0, 0}));
    EXPECT_NE(transcript().find("\nInvalid point.", before), std::string::npos) << bvToUtf8(wrong);
  }
}

// A drag takes typed relative points from the last point and its click becomes the last point;
// so does a point given at a distance prompt.
TEST_F(PromptAndJigTest, DragsAndDistancesKeepTheLastPoint) {
  input.typed(L"2,3");
  BvGePoint3d point;
  ASSERT_EQ(getPoint(point), RTNORM);
  // The move to 50,50 does not become the last point: @4<0 still counts from 2,3 and ends at 6,3.
  // Nor does it count from the origin, which the sampler passes as its base.
  input.mouse(Kind::MouseMove, 50, 50).typed(L"@4<0");
  LineJig jig;
  EXPECT_EQ(jig.drag(), BvEdJig::kNormal);
  EXPECT_TRUE(jig.line()->endPoint().isEqualTo({6, 3, 0}));
  EXPECT_TRUE(BvEdView::current().lastPoint().isEqualTo({6, 3, 0}))
      << "the drag's click is the last point";
  const BvGePoint3d base(6, 0, 0);
  double distance = 0.0;
  // From the last point 6,3 this gives 6,4, which is 4 away from the base 6,0.
  input.typed(L"@0,1");
  ASSERT_EQ(bvedGetDist(&base, L"\nDistance: ", distance), RTNORM);
  EXPECT_DOUBLE_EQ(distance, 4.0);
  // From 6,4 this reaches 7,4, which shows that the distance prompt stored its point as the last
  // one.
  input.typed(L"@1,0");
  ASSERT_EQ(getPoint(point), RTNORM);
  EXPECT_TRUE(point.isEqualTo({7, 4, 0}));
}

TEST_F(PromptAndJigTest, APostedStringEndsTheNextPromptWhichTakesIt) {
  // The posted string is waiting before the prompt starts, so the prompt ends at once and leaves
  // the queued point alone. That prompt uses the string up, and the next one reads the point.
  ASSERT_EQ(bvedPostCommand(L"CANCELCMD"), RTNORM);
  input.point(1, 1);
  BvGePoint3d point;
  EXPECT_EQ(getPoint(point), RTPOSTED);
  EXPECT_EQ(getPoint(point), RTNORM);
  EXPECT_TRUE(point.isEqualTo({1, 1, 0}));
}

TEST_F(PromptAndJigTest, ASourceThatYieldsHasWhatItQueuedTakenBeforeItReadsOn) {
  bool readOn = false;
  // ScriptedInput runs queued actions until it reaches an event. Without the yield, one read would
  // run both actions and return the point. The yield returns control in between, so the posted
  // string is noticed while readOn is still false.
  input.then([] { (void)bvedPostCommand(L"QXNEDITT "); })
      .add(BvEdInputEvent::makeYield())
      .then([&readOn] { readOn = true; })
      .point(1, 1);
  BvGePoint3d point;
  EXPECT_EQ(getPoint(point), RTPOSTED);
  EXPECT_FALSE(readOn);
  EXPECT_EQ(getPoint(point), RTNORM);
  EXPECT_TRUE(readOn);
}

TEST_F(PromptAndJigTest, AWaitingPromptRunsTheEventLoopAndTakesAStringPostedMeanwhile) {
  // With no source to read from, the prompt has to wait in the Qt event loop, where the timers can
  // fire.
  bvedSetInputSource(nullptr);
  // Later than the events handled before the wait, so that the nested loop has to wait for it.
  QTimer::singleShot(10, [] { (void)bvedPostCommand(L"QXNEDITT "); });
  BvGePoint3d point;
  EXPECT_EQ(getPoint(point), RTPOSTED);
  // The timer fires once an event loop runs, which is inside the prompt below, so the point
  // arrives while the prompt is already waiting.
  QTimer::singleShot(0, [] { bvedQueueInput(BvEdInputEvent::makePoint({4, 2, 0})); });
  EXPECT_EQ(getPoint(point), RTNORM);
  EXPECT_TRUE(point.isEqualTo({4, 2, 0}));
}

TEST_F(PromptAndJigTest, OtherPromptsReadNumbersAndTexts) {
  const BvGePoint3d base(1, 1, 0);
  double value = 0.0;
  // A typed number is the distance itself, and the base plays no part in it.
  input.typed(L"2.5");
  EXPECT_EQ(bvedGetDist(&base, L"\nDistance: ", value), RTNORM);
  EXPECT_DOUBLE_EQ(value, 2.5);
  // The point is 3 and 4 away from the base 1,1, hence 5.
  input.point(4, 5);
  EXPECT_EQ(bvedGetDist(&base, L"\nDistance: ", value), RTNORM);
  EXPECT_DOUBLE_EQ(value, 5.0);
  input.typed(L"@3,4");  // from 4,5, the last point
  EXPECT_EQ(bvedGetDist(&base, L"\nDistance: ", value), RTNORM);
  // The relative point is 7,9, which is 6 and 8 away from the base.
  EXPECT_DOUBLE_EQ(value, 10.0);
  input.typed(L"-90");
  EXPECT_EQ(bvedGetReal(L"\nAngle: ", value), RTNORM);
  EXPECT_DOUBLE_EQ(value, -90.0);
  BvString text;
  // A text prompt keeps blanks and takes the whole line, where a point prompt ends its answer at a
  // blank.
  input.typed(L"주석 두 단어");
  EXPECT_EQ(bvedGetString(L"\nText: ", text), RTNORM);
  EXPECT_EQ(text, L"주석 두 단어");
  input.enter();
  // Enter counts as an answer here, so the status is RTNORM and not the RTNONE of a point prompt.
  EXPECT_EQ(bvedGetString(L"\nText: ", text), RTNORM);
  EXPECT_EQ(text, L"");
}

TEST_F(PromptAndJigTest, ATypedLineGivesOneAnswerPerWord) {
  // One event serves three prompts: what the first does not use stays queued for the next. The
  // first two blanks each end a point.
  input.typed(L"1,2 3,4  ");
  BvGePoint3d point;
  EXPECT_EQ(getPoint(point), RTNORM);
  EXPECT_TRUE(point.isEqualTo({1, 2, 0}));
  EXPECT_EQ(getPoint(point), RTNORM);
  EXPECT_TRUE(point.isEqualTo({3, 4, 0}));
  EXPECT_EQ(getPoint(point), RTNONE);  // the second blank is an Enter
}

TEST_F(PromptAndJigTest, DragSamplesEveryMoveAndEndsNormallyOnAClick) {
  // Static so that the redraw callback can count without a capture. It is set to zero because a
  // static keeps its value when the test is repeated in one process.
  static int redraws = 0;
  redraws = 0;
  bvedSetDragRedraw([](const BvDbEntity&) { ++redraws; });
  input.mouse(Kind::MouseMove, 1, 0)
      .mouse(Kind::MouseMove, 1, 0)
      .mouse(Kind::MouseMove, 2, 0)
      .point(3, 0);
  LineJig jig;
  jig.setDispPrompt(L"\nEnd point: ");
  EXPECT_EQ(jig.drag(), BvEdJig::kNormal);
  // The callback is set outside the fixture, so it is taken away here before later tests drag.
  bvedSetDragRedraw(nullptr);
  ASSERT_EQ(jig.samples.size(), 4u);
  const BvEdJig::DragStatus expected[] = {BvEdJig::kNormal, BvEdJig::kNoChange, BvEdJig::kNormal,
                                          BvEdJig::kNormal};
  for (std::size_t i = 0; i < 4; ++i)
    EXPECT_EQ(jig.samples[i].status, expected[i]) << i;
  // Four samples but three updates and three redraws: the second move to 1,0 changes nothing, so
  // its sample is kNoChange and is neither applied nor drawn.
  EXPECT_EQ(jig.updates, 3);
  EXPECT_EQ(redraws, 3);
  EXPECT_TRUE(jig.line()->endPoint().isEqualTo({3, 0, 0}));
  EXPECT_NE(transcript().find("\nEnd point: "), std::string::npos);
}

TEST_F(PromptAndJigTest, DragEndsWithTheStatusOfEscapeAndEnter) {
  struct Case {
    std::function<void(ScriptedInput&)> give;
    int controls;
    BvEdJig::DragStatus status;
  };
  // Enter ends the drag with kNull when the controls accept it. Otherwise it is passed over and
  // the drag goes on to the click. Input that runs out counts as a cancel, like Escape.
  const Case cases[] = {
      {[](ScriptedInput& in) { in.mouse(Kind::MouseMove, 1, 0).escape(); }, 0, BvEdJig::kCancel},
      {[](ScriptedInput&) {}, 0, BvEdJig::kCancel},
      {[](ScriptedInput& in) { in.enter(); }, BvEdJig::kNullResponseAccepted, BvEdJig::kNull},
      {[](ScriptedInput& in) { in.enter().point(1, 1); }, 0, BvEdJig::kNormal},
      {[](ScriptedInput& in) { in.typed(L"5,5"); }, 0, BvEdJig::kNormal},
  };
  for (const Case& c : cases) {
    bvedSetInputSource(&input);
    c.give(input);
    LineJig jig;
    jig.setUserInputControls(c.controls);
    EXPECT_EQ(jig.drag(), c.status);
    EXPECT_TRUE(input.exhausted());
  }
}

TEST_F(PromptAndJigTest, AStringPostedDuringADragEndsItAndReachesTheNextPrompt) {
  input.mouse(Kind::MouseMove, 1, 0)
      .mouse(Kind::MouseMove, 2, 0)
      .mouse(Kind::MouseMove, 3, 0)
      .point(7, 7);
  LineJig jig;
  // The count keeps growing over both drags of this jig, so the second drag starts at 3 and does
  // not post again.
  jig.onSample = [](std::size_t count) {
    if (count == 2)
      (void)bvedPostCommand(L"CANCELCMD");
  };
  EXPECT_EQ(jig.drag(), BvEdJig::kNormal);
  EXPECT_EQ(jig.samples.size(), 2u);
  EXPECT_EQ(jig.updates, 2);  // the current sample is finished first
  BvGePoint3d point;
  // The prompt takes the string and leaves the move to 3,0 and the click in the queue for the next
  // drag.
  EXPECT_EQ(getPoint(point), RTPOSTED);
  EXPECT_EQ(jig.drag(), BvEdJig::kNormal);  // the move to 3,0 and the click
  EXPECT_TRUE(jig.line()->endPoint().isEqualTo({7, 7, 0}));
}

TEST_F(PromptAndJigTest, MouseHooksSeeButtonsAfterTheReleasedPointIsSampled) {
  ASSERT_TRUE(bvedInstallMouseHook(recordingHook));
  // Installing the same function again succeeds but does not register it twice: the press below is
  // recorded once.
  ASSERT_TRUE(bvedInstallMouseHook(recordingHook));  // once only
  input.mouse(Kind::MousePress, 1, 1);
  BvGePoint3d first;
  EXPECT_EQ(getPoint(first), RTNORM);
  ASSERT_EQ(hookCalls.size(), 1u);
  EXPECT_EQ(hookCalls[0].message, kBvEdLeftButtonDown);

  // The sampler of a free-hand stroke: once the hook has seen the button go up, it posts
  // "CANCELCMD", which ends the drag normally.
  static bool released = false;
  released = false;
  ASSERT_TRUE(bvedInstallMouseHook(selfRemovingHook));
  // The last move must stay unsampled, because the string posted after the release ends the drag
  // before it is read.
  input.mouse(Kind::MouseMove, 2, 2).mouse(Kind::MouseRelease, 3, 3).mouse(Kind::MouseMove, 9, 9);
  LineJig jig;
  jig.onSample = [&jig](std::size_t) {
    if (!hookCalls.empty() && hookCalls.back().message == kBvEdLeftButtonUp && !released) {
      released = true;
      EXPECT_EQ(jig.samples.size(), 3u) << "the hook saw the release after its sample";
      (void)bvedPostCommand(L"CANCELCMD");
    }
  };
  EXPECT_EQ(jig.drag(), BvEdJig::kNormal);
  // The samples are the move, the release at 3,3 and one more at the same place. The hooks run
  // between the second and the third, so the third is the first to find the button up in
  // hookCalls.
  ASSERT_EQ(jig.samples.size(), 3u);
  EXPECT_EQ(jig.samples[1].status, BvEdJig::kNormal);
  EXPECT_EQ(jig.samples[2].status, BvEdJig::kNoChange);  // the sample after the button event
  ASSERT_EQ(hookCalls.size(), 3u);                       // both hooks saw the release
  EXPECT_EQ(hookCalls[1].message, kBvEdLeftButtonUp);
  EXPECT_TRUE(hookCalls[1].point.isEqualTo({3, 3, 0}));
  // False because the hook already removed itself when it saw the release.
  EXPECT_FALSE(bvedRemoveMouseHook(selfRemovingHook));
  BvGePoint3d point;
  EXPECT_EQ(getPoint(point), RTPOSTED);
}

TEST_F(PromptAndJigTest, AcquirePointOutsideADragIsCancel) {
  LineJig jig;
  BvGePoint3d point;
  // No drag is running that could supply input, so the answer is a cancel and not a wait.
  EXPECT_EQ(jig.acquirePoint(point), BvEdJig::kCancel);
}

TEST_F(PromptAndJigTest, AppendPutsTheEntityInTheCurrentSpaceLeftOpenForTheJig) {
  BvDbObjectId id;
  {
    const FixtureDocumentLock lock;  // a jig runs in a command of the document
    // Created after the lock and so destroyed before it: the destructor closes the appended line
    // while the document is still locked.
    LineJig jig;
    id = jig.append();
    ASSERT_FALSE(id.isNull());
    EXPECT_TRUE(jig.line()->isWriteEnabled());
    EXPECT_EQ(jig.line()->ownerId(), database()->currentSpaceId());
  }
  // Checked after the block, when the jig has closed the line without deleting it: the entity
  // stays in the space once the jig is gone.
  EXPECT_EQ(currentSpaceEntities(), std::vector<BvDbObjectId>{id});
}

}  // namespace
