// The pick-first set, selection sets by name, selection filters and "Select objects:".
#include <bvad/BvDbCircle.h>
#include <bvad/BvDbLine.h>
#include <bvad/BvEdCommandProcessor.h>
#include <bvad/BvEdPrompt.h>
#include <bvad/BvEdSelection.h>

#include "CircleFilter.h"
#include "EditorTestSupport.h"

namespace {

// Picks reach these tests as scripted input: each test queues events, then lets either the command
// loop or bvedSelectObjects consume them. At the command prompt the picks end up in the pick-first
// set, while bvedSelectObjects hands its result to the caller's array and leaves that set alone.
// SetUp puts two lines and a circle in the drawing, and CircleFilter drops the circle wherever it
// is registered. Expected results are compared as ordered lists, so the order of selection matters
// as well as membership.
class SelectionTest : public EditorTest {
protected:
  void SetUp() override {
    EditorTest::SetUp();
    line = append(new BvDbLine({0, 0, 0}, {1, 0, 0}));
    circle = append(new BvDbCircle({5, 5, 0}, 1.0));
    secondLine = append(new BvDbLine({0, 1, 0}, {1, 1, 0}));
  }
  // Copies the ids into a std::vector so that EXPECT_EQ can compare them, order included, with a
  // literal list.
  static std::vector<BvDbObjectId> pickfirst() {
    const BvArray<BvDbObjectId> ids = bvedPickfirstIds();
    return {ids.begin(), ids.end()};
  }

  BvDbObjectId line, circle, secondLine;
};

TEST_F(SelectionTest, PicksAtTheCommandPromptGoThroughTheFiltersIntoThePickfirstSet) {
  CircleFilter filter;
  BvApDocument* document = bvDocManagerPtr()->curDocument();
  ASSERT_EQ(bvDocManagerPtr()->addSSgetFilterInputContextReactor(document, &filter), Bvad::eOk);
  // The first pick hands over two ids and keeps the line. In the second the line is already
  // selected, so one id is handed over and added. The third hands over the circle, which is
  // dropped. That gives 2, 1, 1 and two notifications.
  input.add(picks({line, circle})).add(picks({line, secondLine})).add(picks({circle}));
  runCommandLoop();
  EXPECT_EQ(pickfirst(), (std::vector<BvDbObjectId>{line, secondLine}));
  // Only the objects about to be added are handed over; a pick that adds nothing changes nothing.
  EXPECT_EQ(filter.handed, (std::vector<int>{2, 1, 1}));
  EXPECT_EQ(recorded({"[editor]"}),
            (std::vector<std::string>{"[editor] pickfirstModified", "[editor] pickfirstModified"}));

  input.escape();
  runCommandLoop();
  EXPECT_TRUE(pickfirst().empty());
  // The record keeps growing across calls to recorded: the two earlier notifications plus one for
  // the clearing by Escape.
  EXPECT_EQ(recorded({"[editor]"}).size(), 3u);
  EXPECT_EQ(bvDocManagerPtr()->removeSSgetFilterInputContextReactor(document, &filter), Bvad::eOk);
  EXPECT_EQ(bvDocManagerPtr()->removeSSgetFilterInputContextReactor(document, &filter),
            Bvad::eKeyNotFound);
}

TEST_F(SelectionTest, UnknownHandlesAreReportedAndSkipped) {
  // The unknown handle comes first, so the line is selected only if the rest of the same pick is
  // still processed.
  input.add(BvEdInputEvent::makeSelection({BvDbHandle(0xFFFFFF), line.handle()}));
  runCommandLoop();
  EXPECT_EQ(pickfirst(), std::vector<BvDbObjectId>{line});
  EXPECT_NE(transcript().find("\nNo object with handle FFFFFF."), std::string::npos);
}

TEST_F(SelectionTest, ANamedCopyOfThePickfirstSetCanBeWalkedChangedAndSetBack) {
  input.add(picks({line, circle, secondLine}));
  runCommandLoop();
  // A non-null start value, so that the null check below proves the call wrote to it.
  BvResbuf* grips = reinterpret_cast<BvResbuf*>(1);
  BvResbuf* buffer = nullptr;
  ASSERT_EQ(bvedSSGetFirst(&grips, &buffer), RTNORM);
  EXPECT_EQ(grips, nullptr);
  ASSERT_NE(buffer, nullptr);
  ASSERT_EQ(buffer->type, BvResbufType::kPickSet);
  int length = 0;
  ASSERT_EQ(bvedSSLength(buffer->name, &length), RTNORM);
  EXPECT_EQ(length, 3);

  // Remove the circle while walking, as a pick-first reactor does.
  bv_name entity = {0, 0};
  for (int i = 0; bvedSSName(buffer->name, i, entity) == RTNORM; ++i) {
    BvDbObjectId id;
    ASSERT_EQ(bvdbGetObjectId(id, entity), Bvad::eOk);
    if (id == circle) {
      EXPECT_EQ(bvedSSDel(entity, buffer->name), RTNORM);
      EXPECT_EQ(bvedSSDel(entity, buffer->name), RTERROR);
      // Deleting shifts later members down by one. With the circle gone from index 1, secondLine
      // takes its place, and stepping back lets the loop visit index 1 again instead of skipping
      // it.
      --i;
    }
  }
  EXPECT_EQ(pickfirst().size(), 3u);  // a copy: the pick-first set is unchanged so far
  EXPECT_EQ(bvedSSSetFirst(nullptr, buffer->name), RTNORM);
  EXPECT_EQ(pickfirst(), (std::vector<BvDbObjectId>{line, secondLine}));
  EXPECT_EQ(bvedSSSetFirst(nullptr, buffer->name), RTNORM);  // no change, no notification
  EXPECT_EQ(bvedSSFree(buffer->name), RTNORM);
  EXPECT_EQ(bvedSSFree(buffer->name), RTERROR);
  // The set's name is still readable here because it lives in buffer, which is released separately
  // on the next line. Freeing the set only makes the name unknown to the selection calls.
  EXPECT_EQ(bvedSSLength(buffer->name, &length), RTERROR);
  EXPECT_EQ(bvutRelRb(buffer), RTNORM);
  // One notification for the picks and one for the first bvedSSSetFirst.
  EXPECT_EQ(recorded({"[editor]"}).size(), 2u);

  // A null set name empties the pick-first set, after which bvedSSGetFirst succeeds but gives a
  // null buffer.
  EXPECT_EQ(bvedSSSetFirst(nullptr, nullptr), RTNORM);
  EXPECT_TRUE(pickfirst().empty());
  ASSERT_EQ(bvedSSGetFirst(nullptr, &buffer), RTNORM);
  EXPECT_EQ(buffer, nullptr);
}

TEST_F(SelectionTest, SelectObjectsCollectsPicksUntilEnter) {
  CircleFilter filter;
  ASSERT_EQ(bvDocManagerPtr()->addSSgetFilterInputContextReactor(bvDocManagerPtr()->curDocument(),
                                                                 &filter),
            Bvad::eOk);
  // Each pick says what it found (the filter's drops are not found), how many of those were
  // selected already, and once the selection held something before it, the total.
  input.add(picks({circle}))
      .add(picks({line, circle}))
      .add(picks({line, secondLine}))
      .add(picks({secondLine}))
      .enter();
  BvArray<BvDbObjectId> ids;
  EXPECT_EQ(bvedSelectObjects(ids), RTNORM);
  EXPECT_EQ(std::vector<BvDbObjectId>(ids.begin(), ids.end()),
            (std::vector<BvDbObjectId>{line, secondLine}));
  EXPECT_NE(
      transcript().find("\nSelect objects: \n0 found\nSelect objects: \n1 found"
                        "\nSelect objects: \n2 found (1 duplicate), 2 total"
                        "\nSelect objects: \n1 found (1 duplicate), 2 total\nSelect objects: "),
      std::string::npos)
      << transcript();
  EXPECT_TRUE(pickfirst().empty());

  struct Case {
    std::function<void(ScriptedInput&)> give;
    int status;
  };
  // Enter with nothing picked, Escape after a pick, and a command posted while the prompt waits
  // each end the prompt with their own status. Escape cancels even though the line was already
  // picked.
  const Case cases[] = {
      {[](ScriptedInput& in) { in.enter(); }, RTNONE},
      {[this](ScriptedInput& in) { in.add(picks({line})).escape(); }, RTCAN},
      {[](ScriptedInput& in) { in.then([] { (void)bvedPostCommand(L"X"); }).enter(); }, RTPOSTED},
  };
  for (const Case& c : cases) {
    c.give(input);
    BvArray<BvDbObjectId> none;
    EXPECT_EQ(bvedSelectObjects(none), c.status);
  }
}

}  // namespace
