// The host's editing commands beyond MOVE, COPY and ERASE: ROTATE, SCALE, MIRROR, the clipboard
// commands, PSELECT, AI_SELALL, LIST, TQTEXT and GRIP_STRETCH.
#include <bvad/BvDbCircle.h>
#include <bvad/BvDbLine.h>
#include <bvad/BvDbText.h>
#include <bvad/BvDbTextStyleTable.h>
#include <bvad/BvEdGrips.h>
#include <bvad/BvEdSelection.h>
#include <bvad/BvEdSysVars.h>

#include "CircleFilter.h"
#include "EditorTestSupport.h"

namespace {

// The tests queue selections and typed answers in input first, and runCommandLoop then works
// through them, so nothing in the drawing changes before that call.
class EditCommandTest : public EditorTest {
protected:
  static std::pair<BvGePoint3d, BvGePoint3d> ends(BvDbObjectId id) {
    BvDbObjectPointer<BvDbLine> line(id, BvDb::kForRead);
    EXPECT_TRUE(line);
    // If the line can't be opened, the failure is recorded and two default points are answered, so
    // the caller goes on without touching a null object.
    return line ? std::pair{line->startPoint(), line->endPoint()}
                : std::pair<BvGePoint3d, BvGePoint3d>{};
  }
  static void expectLine(BvDbObjectId id, const BvGePoint3d& start, const BvGePoint3d& end) {
    const auto [s, e] = ends(id);
    // Compared with isEqualTo and not by exact equality, because a rotation by 90 degrees can
    // leave tiny rounding errors in the coordinates.
    EXPECT_TRUE(s.isEqualTo(start)) << s.x << "," << s.y;
    EXPECT_TRUE(e.isEqualTo(end)) << e.x << "," << e.y;
  }
  static std::vector<BvDbObjectId> pickfirst() {
    const BvArray<BvDbObjectId> ids = bvedPickfirstIds();
    return {ids.begin(), ids.end()};
  }
};

TEST_F(EditCommandTest, RotateAndScaleTransformAboutTheBasePoint) {
  const BvDbObjectId line = append(new BvDbLine({1, 0, 0}, {2, 0, 0}));
  // The objects are picked before the command starts, so ROTATE takes them from the pick-first
  // set. About the origin, (1,0) goes to (0,1) and (2,0) to (0,2).
  input.add(picks({line})).typed(L"ROTATE 0,0 90");
  runCommandLoop();
  expectLine(line, {0, 1, 0}, {0, 2, 0});
  // The command has used up the pick-first set, so the SCALE below finds none and asks for
  // objects.
  EXPECT_TRUE(bvedPickfirstIds().isEmpty());

  // Without a pick-first set the objects are asked for.
  input.typed(L"SCALE").add(picks({line})).enter().typed(L"0,1 3");
  runCommandLoop();
  // The start is the base point and stays. The end is 1 above it, and 3 times that gives y = 1 + 3
  // = 4.
  expectLine(line, {0, 1, 0}, {0, 4, 0});
  EXPECT_NE(transcript().find("\nSelect objects: "), std::string::npos);

  // A factor of 0 would shrink the line to a point. It is refused and the line keeps its ends.
  input.add(picks({line})).typed(L"SCALE 0,0 0");
  runCommandLoop();
  expectLine(line, {0, 1, 0}, {0, 4, 0});
  EXPECT_NE(transcript().find("\nThe scale factor must be greater than 0."), std::string::npos);
}

TEST_F(EditCommandTest, MirrorAddsMirroredCopiesAndErasesTheSourceWhenAsked) {
  struct Case {
    const wchar_t* answer;  // to "Erase source objects?"; empty for Enter
    bool sourceErased;
  };
  for (const Case& c : {Case{L"", false}, Case{L"n", false}, Case{L"Yes", true}}) {
    const BvDbObjectId line = append(new BvDbLine({1, 0, 0}, {2, 1, 0}));
    // Counted with the source line already in the space. The copy adds one; with "Yes" the erased
    // source takes one off again, so the count stays the same.
    const std::size_t before = currentSpaceEntities().size();
    input.add(picks({line})).typed(L"MIRROR 0,-1 0,1");
    if (*c.answer == L'\0')
      input.enter();
    else
      input.typed(c.answer);
    runCommandLoop();
    const std::vector<BvDbObjectId> after = currentSpaceEntities();
    ASSERT_EQ(after.size(), before + (c.sourceErased ? 0 : 1)) << bvToUtf8(c.answer);
    EXPECT_EQ(line.isErased(), c.sourceErased);
    // The mirror line is the Y axis, so x changes sign and y stays: (2,1) becomes (-2,1). The copy
    // is appended last, hence back().
    expectLine(after.back(), {-1, 0, 0}, {-2, 1, 0});
    if (!c.sourceErased)
      expectLine(line, {1, 0, 0}, {2, 1, 0});
  }
  EXPECT_NE(transcript().find("\nErase source objects? [Yes/No] <N>: "), std::string::npos);
}

TEST_F(EditCommandTest, ClipboardCopiesPasteAtTheInsertionPoint) {
  const BvDbObjectId line = append(new BvDbLine({1, 1, 0}, {3, 1, 0}));
  const BvDbObjectId circle = append(new BvDbCircle({2, 4, 0}, 1.0));
  // COPYCLIP takes the lower left corner of the objects as base point: (1, 1).
  input.add(picks({line, circle})).typed(L"COPYCLIP").typed(L"PASTECLIP 10,10");
  // COPYBASE asks for the base point first.
  input.typed(L"COPYBASE 3,1").add(picks({line})).enter().typed(L"PASTECLIP 0,0");
  runCommandLoop();
  const std::vector<BvDbObjectId> all = currentSpaceEntities();
  // The two originals, two pasted by the first PASTECLIP and one by the second, in that order.
  ASSERT_EQ(all.size(), 5u);
  // From base point (1,1) to (10,10) is a shift of 9 both ways: (3,1) becomes (12,10), and the
  // circle's centre (2,4) becomes (11,13).
  expectLine(all[2], {10, 10, 0}, {12, 10, 0});
  {
    BvDbObjectPointer<BvDbCircle> pasted(all[3], BvDb::kForRead);
    ASSERT_TRUE(pasted);
    EXPECT_TRUE(pasted->center().isEqualTo({11, 13, 0}));
  }
  // The base point was given as (3,1) and pasted at (0,0), so the line moves by -3 and -1: (1,1)
  // becomes (-2,0).
  expectLine(all[4], {-2, 0, 0}, {0, 0, 0});
  expectLine(line, {1, 1, 0}, {3, 1, 0});
  EXPECT_NE(transcript().find("\n2 object(s) copied to the clipboard."), std::string::npos);
}

TEST_F(EditCommandTest, PasteRefusesAnotherDrawingsObjects) {
  const BvDbObjectId line = append(new BvDbLine({1, 1, 0}, {3, 1, 0}));
  input.add(picks({line})).typed(L"COPYCLIP");
  runCommandLoop();
  {
    const BvTranscriptCapture quiet;
    // The new document becomes current, while the clipboard still refers to the line in the first
    // drawing.
    ASSERT_EQ(bvDocManagerPtr()->newDocument(), Bvad::eOk);
  }
  input.typed(L"PASTECLIP");
  runCommandLoop();
  EXPECT_TRUE(currentSpaceEntities().empty());
  EXPECT_NE(transcript().find("\nThe clipboard holds objects of another drawing."),
            std::string::npos);
}

TEST_F(EditCommandTest, PselectAndSelectAllFillThePickfirstSetThroughTheFilters) {
  const BvDbObjectId line = append(new BvDbLine({0, 0, 0}, {1, 0, 0}));
  const BvDbObjectId circle = append(new BvDbCircle({5, 5, 0}, 1.0));
  const BvDbObjectId second = append(new BvDbLine({0, 1, 0}, {1, 1, 0}));
  CircleFilter filter;
  BvApDocument* document = bvDocManagerPtr()->curDocument();
  ASSERT_EQ(bvDocManagerPtr()->addSSgetFilterInputContextReactor(document, &filter), Bvad::eOk);

  input.typed(L"PSELECT").add(picks({second, circle})).enter();
  runCommandLoop();
  // The circle was picked too, but the filter took it out before the set was filled.
  EXPECT_EQ(pickfirst(), std::vector<BvDbObjectId>{second});

  // AI_SELALL hands every object not selected yet to the filters in one array.
  filter.handed.clear();
  input.typed(L"AI_SELALL");
  runCommandLoop();
  // What was selected already stays and keeps its place at the front. The line is added behind it,
  // although it was created first.
  EXPECT_EQ(pickfirst(), (std::vector<BvDbObjectId>{second, line}));
  // One call with two objects, the line and the circle: the second line was selected already and
  // is not handed over again. The filter drops the circle, which leaves the "1 found" below.
  EXPECT_EQ(filter.handed, std::vector<int>{2});
  EXPECT_NE(transcript().find("\n1 found"), std::string::npos);
  (void)bvDocManagerPtr()->removeSSgetFilterInputContextReactor(document, &filter);
}

TEST_F(EditCommandTest, ListPrintsOneBlockPerObject) {
  const BvDbObjectId line = append(new BvDbLine({0, 0, 0}, {1.5, 0, 0}));
  const BvDbObjectId circle = append(new BvDbCircle({5, 5, 0}, 2.0));
  input.add(picks({line, circle})).typed(L"LIST");
  runCommandLoop();
  // Handles are given out by the database, so the expected text is built from the real ones.
  const std::string lineHandle = bvToUtf8(line.handle().toString());
  const std::string circleHandle = bvToUtf8(circle.handle().toString());
  EXPECT_NE(transcript().find("\nBvDbLine  Handle = " + lineHandle +
                              "  Layer = 0\n    endPoint: [1.5,0.0,0.0]\n    startPoint: "
                              "[0.0,0.0,0.0]\nBvDbCircle  Handle = " +
                              circleHandle + "  Layer = 0\n    center: [5.0,5.0,0.0]"),
            std::string::npos)
      << transcript();
}

// A reference to a table record is listed by the record's name, no reference as null.
TEST_F(EditCommandTest, ListNamesTheRecordsAnObjectRefersTo) {
  BvDbObjectId standard;
  {
    BvDbObjectPointer<BvDbTextStyleTable> styles(database()->textStyleTableId(), BvDb::kForRead);
    ASSERT_TRUE(styles);
    ASSERT_EQ(styles->getAt(kBvDbStandardTextStyle, standard), Bvad::eOk);
  }
  auto* styled = new BvDbText();
  styled->setTextStyle(standard);
  const BvDbObjectId withStyle = append(styled);
  const BvDbObjectId withoutStyle = append(new BvDbText());
  input.add(picks({withStyle, withoutStyle})).typed(L"LIST");
  runCommandLoop();
  const std::string listed = transcript();
  // The second object's handle marks where its block begins and divides the listing in two:
  // "Standard" has to stand before it and null after it.
  const std::size_t second = listed.find(bvToUtf8(withoutStyle.handle().toString()));
  ASSERT_NE(second, std::string::npos) << listed;
  EXPECT_LT(listed.find("\n    textStyle: \"Standard\""), second) << listed;
  EXPECT_NE(listed.find("\n    textStyle: null", second), std::string::npos) << listed;
}

TEST_F(EditCommandTest, TqtextReplacesEachSelectedTextAndKeepsItOnEnter) {
  const auto text = [](const wchar_t* content) {
    auto* entity = new BvDbText();
    entity->setTextString(content);
    return append(entity);
  };
  const BvDbObjectId first = text(L"alpha");
  const BvDbObjectId second = text(L"beta");
  const BvDbObjectId line = append(new BvDbLine({0, 0, 0}, {1, 0, 0}));
  // The line between the two texts is skipped without a prompt, so the two answers below go to the
  // first and the second text.
  input.add(picks({first, line, second})).typed(L"TQTEXT");
  // Passed as one word because the answer contains a space, which in the typed inputs of these
  // tests separates one answer from the next. The Enter after it answers the second text's prompt
  // and keeps "beta".
  input.add(BvEdInputEvent::makeWord(L"new alpha")).enter();
  runCommandLoop();
  const auto contents = [](BvDbObjectId id) {
    BvDbObjectPointer<BvDbText> entity(id, BvDb::kForRead);
    return entity ? entity->textString() : BvString();
  };
  EXPECT_EQ(contents(first), L"new alpha");
  EXPECT_EQ(contents(second), L"beta");
  EXPECT_NE(transcript().find("\nNew text <alpha>: "), std::string::npos);
  EXPECT_NE(transcript().find("\nNew text <beta>: "), std::string::npos);
}

TEST_F(EditCommandTest, GripStretchMovesOneGripOfASelectedEntity) {
  const BvDbObjectId line = append(new BvDbLine({0, 0, 0}, {1, 0, 0}));
  const BvDbObjectId other = append(new BvDbLine({0, 1, 0}, {1, 1, 0}));
  // Only a selected entity's grips can be dragged, and only at the command prompt.
  EXPECT_EQ(bvedStretchGrip(line, 1, {4, 4, 0}), RTERROR);
  input.add(picks({line}));
  // Runs inside the command loop, after the pick has been taken in, when the line is selected and
  // no command is active.
  input.then([&] {
    EXPECT_EQ(bvedStretchGrip(line, 1, {4, 4, 0}), RTNORM);
    // The answer is RTNORM although the line has no such grip. The refusal shows in the
    // transcript, and the line keeps the end that grip 1 was given.
    EXPECT_EQ(bvedStretchGrip(line, 5, {4, 4, 0}), RTNORM);
    EXPECT_EQ(bvedStretchGrip(other, 0, {4, 4, 0}), RTERROR);
  });
  runCommandLoop();
  expectLine(line, {0, 0, 0}, {4, 4, 0});
  expectLine(other, {0, 1, 0}, {1, 1, 0});
  // The line is still selected after the stretch, unlike after ROTATE, which empties the
  // pick-first set.
  EXPECT_EQ(pickfirst(), std::vector<BvDbObjectId>{line});
  EXPECT_NE(transcript().find("\nThe object has no grip 5."), std::string::npos);
  EXPECT_NE(transcript().find("[editor] commandEnded GRIP_STRETCH"), std::string::npos);
}

}  // namespace
