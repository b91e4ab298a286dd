// The host's commands change the drawing: LINE, CIRCLE, TEXT, MOVE, COPY, ERASE, and the
// layout and viewport commands, ZOOM.
#include <bvad/BvDbCircle.h>
#include <bvad/BvDbLayerTable.h>
#include <bvad/BvDbLayoutManager.h>
#include <bvad/BvDbLine.h>
#include <bvad/BvDbPolyline.h>
#include <bvad/BvDbText.h>
#include <bvad/BvEdSelection.h>
#include <bvad/BvEdSysVars.h>
#include <bvad/BvEdView.h>

#include <bvad/BvUtf8.h>

#include "EditorTestSupport.h"

#include <cmath>

namespace {

// Runs the host's commands from scripted command lines and checks what they leave in the drawing,
// in the system variables and in the transcript. A test fills input, calls runCommandLoop, which
// returns once the script is used up, and then opens the entities for reading. A second script in
// the same test works on the drawing the first one left, and the transcript keeps growing, so a
// check that some text is absent has to come before a step that prints it. Several tests also rely
// on currentSpaceEntities giving the entities in the order they were made.
class HostCommandTest : public EditorTest {
protected:
  // The returned pointers stay usable only as long as opened holds the objects, so the caller
  // declares it first and lets it go before TearDown counts the open objects. Entities that do not
  // open as a T are left out, so the size is the number of Ts and not of all entities.
  template <typename T>
  static std::vector<T*> entitiesOf(std::vector<BvDbObjectPointer<T>>& opened) {
    std::vector<T*> entities;
    for (const BvDbObjectId& id : currentSpaceEntities()) {
      BvDbObjectPointer<T> entity(id, BvDb::kForRead);
      if (entity) {
        // Taken before the move below, after which entity no longer stands for the object.
        entities.push_back(entity.get());
        opened.push_back(std::move(entity));
      }
    }
    return entities;
  }

  // Reads the 16-bit member of the result, so it serves only short integer variables such as
  // TILEMODE and CVPORT.
  static int variable(const wchar_t* name) {
    BvResbuf value;
    EXPECT_EQ(bvedGetVar(name, &value), RTNORM);
    return value.int16;
  }

  // The id has to be that of a line, as the pointer is used without a check. The line is open only
  // during the call, so a command can change it afterwards.
  static BvGePoint3d lineStart(BvDbObjectId id) {
    BvDbObjectPointer<BvDbLine> line(id, BvDb::kForRead);
    return line->startPoint();
  }
};

// Three points give two segments. The one blank at the end of the line only finishes the answer
// 10,10; the separate Enter is what ends the command.
TEST_F(HostCommandTest, LineDrawsSegmentsUntilEnter) {
  input.typed(L"LINE 0,0 10,0 10,10 ");
  input.enter();
  runCommandLoop();
  std::vector<BvDbObjectPointer<BvDbLine>> opened;
  const std::vector<BvDbLine*> lines = entitiesOf(opened);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(lines[0]->startPoint().isEqualTo({0, 0, 0}));
  EXPECT_TRUE(lines[0]->endPoint().isEqualTo({10, 0, 0}));
  EXPECT_TRUE(lines[1]->endPoint().isEqualTo({10, 10, 0}));
  EXPECT_EQ(recorded({"[editor]"}).back(), "[editor] commandEnded LINE");
}

// The whole text arrives as one event and is split into LINE, 0,0 and 3,0, which leaves one
// segment.
TEST_F(HostCommandTest, AWordWithBlanksAtTheCommandPromptIsATypedLine) {
  input.add(BvEdInputEvent::makeWord(L"LINE 0,0 3,0")).enter();
  runCommandLoop();
  ASSERT_EQ(currentSpaceEntities().size(), 1u);
  EXPECT_TRUE(lineStart(currentSpaceEntities()[0]).isEqualTo({0, 0, 0}));
}

// Escape keeps the segment already drawn: two points give one line although the command counts as
// cancelled. The name typed in small letters is reported as LINE.
TEST_F(HostCommandTest, LineEndsOnEscapeAsACancelledCommand) {
  input.typed(L"line 0,0 5,5").escape();
  runCommandLoop();
  EXPECT_EQ(currentSpaceEntities().size(), 1u);
  EXPECT_EQ(recorded({"[editor]"}).back(), "[editor] commandCancelled LINE");
}

// Open, closed by ending on the first point, too short, and cancelled.
TEST_F(HostCommandTest, PlineMakesOnePolylineOnEnter) {
  input.typed(L"PLINE 0,0 10,0 10,10 ").enter();
  input.typed(L"PLINE 0,0 4,0 4,4 0,4 0,0 ").enter();
  input.typed(L"PLINE 1,1 ").enter();
  input.typed(L"PLINE 0,0 5,5").escape();
  runCommandLoop();
  std::vector<BvDbObjectPointer<BvDbPolyline>> opened;
  const std::vector<BvDbPolyline*> polylines = entitiesOf(opened);
  // Four commands leave two entities. The single point 1,1 is too short for a polyline, and Escape
  // discards the points 0,0 and 5,5, where LINE would have kept its segment.
  ASSERT_EQ(polylines.size(), 2u);
  EXPECT_FALSE(polylines[0]->isClosed());
  ASSERT_EQ(polylines[0]->points().length(), 3);
  EXPECT_TRUE(polylines[0]->points()[2].isEqualTo({10, 10, 0}));
  EXPECT_TRUE(polylines[1]->isClosed());
  // Five points were typed, but the last equals the first and becomes the closed flag, so four
  // vertices remain and the last one is 0,4.
  ASSERT_EQ(polylines[1]->points().length(), 4);
  EXPECT_TRUE(polylines[1]->points()[3].isEqualTo({0, 4, 0}));
  EXPECT_EQ(recorded({"[editor]"}).back(), "[editor] commandCancelled PLINE");
}

TEST_F(HostCommandTest, CircleTakesTheRadiusAsANumberOrAPoint) {
  // The second radius is the distance from the centre 0,0 to the point 3,4, which is 5. The third
  // is 0, which is refused with a message and leaves no circle.
  input.typed(L"CIRCLE 1,1 2.5").typed(L"CIRCLE 0,0 3,4").typed(L"CIRCLE 0,0 0");
  runCommandLoop();
  std::vector<BvDbObjectPointer<BvDbCircle>> opened;
  const std::vector<BvDbCircle*> circles = entitiesOf(opened);
  ASSERT_EQ(circles.size(), 2u);
  EXPECT_TRUE(circles[0]->center().isEqualTo({1, 1, 0}));
  EXPECT_DOUBLE_EQ(circles[0]->radius(), 2.5);
  EXPECT_DOUBLE_EQ(circles[1]->radius(), 5.0);
  EXPECT_NE(transcript().find("\nThe radius must be greater than 0."), std::string::npos);
}

TEST_F(HostCommandTest, TextTakesPositionHeightRotationAndAText) {
  // The two Enters accept the defaults, height 2.5 and rotation 0. The text is a line of its own,
  // and the blank inside it stays part of the text instead of ending the answer.
  input.typed(L"TEXT 1,2").enter().enter().typed(L"주석 메모");
  // Here all the answers are on one line. The rotation is typed in degrees and stored in radians,
  // so 90 becomes about 1.5708.
  input.typed(L"TEXT 0,0 5 90 A");
  runCommandLoop();
  std::vector<BvDbObjectPointer<BvDbText>> opened;
  const std::vector<BvDbText*> texts = entitiesOf(opened);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_TRUE(texts[0]->position().isEqualTo({1, 2, 0}));
  EXPECT_DOUBLE_EQ(texts[0]->height(), 2.5);
  EXPECT_DOUBLE_EQ(texts[0]->rotation(), 0.0);
  EXPECT_EQ(texts[0]->textString(), L"주석 메모");
  EXPECT_DOUBLE_EQ(texts[1]->height(), 5.0);
  EXPECT_NEAR(texts[1]->rotation(), 1.5707963, 1e-6);
}

TEST_F(HostCommandTest, MoveWorksOnThePickfirstSetAndEmptiesIt) {
  const BvDbObjectId line = append(new BvDbLine({0, 0, 0}, {1, 0, 0}));
  const BvDbObjectId other = append(new BvDbLine({0, 1, 0}, {1, 1, 0}));
  // The selection comes while no command is running, so it becomes the pickfirst set that MOVE
  // then takes. The shift from 0,0 to 5,0 applies to the picked line alone.
  input.add(picks({line})).typed(L"MOVE 0,0 5,0");
  runCommandLoop();
  EXPECT_TRUE(lineStart(line).isEqualTo({5, 0, 0}));
  EXPECT_TRUE(lineStart(other).isEqualTo({0, 1, 0}));
  EXPECT_TRUE(bvedPickfirstIds().isEmpty());
  EXPECT_EQ(transcript().find("Select objects:"), std::string::npos);
  // The first pickfirstModified comes from the pick itself. The second lies between the start and
  // the end of MOVE, because the command empties the set while it runs.
  EXPECT_EQ(
      recorded({"[editor]"}),
      (std::vector<std::string>{"[editor] pickfirstModified", "[editor] commandWillStart MOVE",
                                "[editor] pickfirstModified", "[editor] commandEnded MOVE"}));
}

TEST_F(HostCommandTest, MoveAsksForObjectsWithoutAPickfirstSet) {
  const BvDbObjectId line = append(new BvDbLine({0, 0, 0}, {1, 0, 0}));
  // The order matters: the command, the selection, an Enter that ends the selecting, then the two
  // points. With the base 1,1 the answer @0,3 means 1,4, a shift of 0,3; read as the absolute
  // point 0,3 it would shift the line by -1,2.
  input.typed(L"MOVE").add(picks({line})).enter().typed(L"1,1 @0,3");
  runCommandLoop();
  EXPECT_TRUE(lineStart(line).isEqualTo({0, 3, 0}));
  EXPECT_NE(transcript().find("\nSelect objects: "), std::string::npos);
}

TEST_F(HostCommandTest, CopyAddsMovedCopiesAndEraseErases) {
  const BvDbObjectId line = append(new BvDbLine({0, 0, 0}, {1, 0, 0}));
  input.add(picks({line})).typed(L"COPY 0,0 0,2");
  runCommandLoop();
  // The original comes first and the copy second, so afterCopy[1] is the new line, 2 higher than
  // the original.
  const std::vector<BvDbObjectId> afterCopy = currentSpaceEntities();
  ASSERT_EQ(afterCopy.size(), 2u);
  EXPECT_TRUE(lineStart(line).isEqualTo({0, 0, 0}));
  EXPECT_TRUE(lineStart(afterCopy[1]).isEqualTo({0, 2, 0}));

  // The original is picked again for ERASE. Its id can still be asked afterwards and answers that
  // it is erased, while currentSpaceEntities leaves it out.
  input.add(picks({line})).typed(L"ERASE");
  runCommandLoop();
  EXPECT_EQ(currentSpaceEntities(), std::vector<BvDbObjectId>{afterCopy[1]});
  EXPECT_TRUE(line.isErased());
}

TEST_F(HostCommandTest, ObjectsOnALockedLayerAreLeftAsTheyAreWithOneLine) {
  const BvDbObjectId line = append(new BvDbLine({0, 0, 0}, {1, 0, 0}));
  {
    // The block ends before the commands run, so neither the layer nor the document lock is still
    // held then. The layer pointer is declared after the lock and is therefore released first,
    // while the document is still locked.
    const FixtureDocumentLock lock;
    BvDbObjectPointer<BvDbLayerTableRecord> layer(database()->layerZeroId(), BvDb::kForWrite);
    layer->setIsLocked(true);
  }
  input.add(picks({line})).typed(L"MOVE 0,0 5,0").add(picks({line})).typed(L"ERASE");
  runCommandLoop();
  EXPECT_TRUE(lineStart(line).isEqualTo({0, 0, 0}));
  EXPECT_FALSE(line.isErased());
  const std::string skipped =
      "\n1 object(s) could not be changed (on a locked layer, erased, or moved out of range).";
  const std::string text = transcript();
  const std::size_t first = text.find(skipped);
  ASSERT_NE(first, std::string::npos);
  // MOVE and ERASE each report the one object they skipped, so the same text has to occur a second
  // time after the first match.
  EXPECT_NE(text.find(skipped, first + 1), std::string::npos);
}

// A drawing holds finite numbers only: input that is not finite is invalid and asked again, and
// an edit whose result would not be finite changes nothing, so the drawing can still be saved.
TEST_F(HostCommandTest, NonFiniteInputIsAskedAgainAndEditsStayFinite) {
  // Counts over the whole transcript so far, not just the last run, so the later check for one
  // skipped object covers both MOVE commands together.
  const auto count = [](const std::string& text, const std::string& part) {
    int found = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
      ++found;
    return found;
  };
  // Three answers are refused: nan,nan, inf,0 and @1e308,0, whose sum 2e308 is beyond the largest
  // double. What remains is a line from 1e308,0 to 0,0.
  input.typed(L"LINE nan,nan inf,0 1e308,0 @1e308,0 0,0 ").enter();
  // All three non-finite radii are refused before 2 is taken. With the height inf in the next line
  // that makes four distance messages.
  input.typed(L"CIRCLE 0,0 nan -inf infinity 2");
  // After the height 2.5 the rotation nan is refused as a number, and 1e308 is taken because it is
  // finite, so the stored angle has to be finite as well.
  input.typed(L"TEXT 0,0 inf 2.5 nan 1e308 hello");
  runCommandLoop();
  EXPECT_EQ(count(transcript(), "\nInvalid point."), 3) << transcript();
  EXPECT_EQ(count(transcript(), "\nRequires a distance or a second point."), 4) << transcript();
  EXPECT_EQ(count(transcript(), "\nRequires a number."), 1) << transcript();
  const std::vector<BvDbObjectId> entities = currentSpaceEntities();
  ASSERT_EQ(entities.size(), 3u);
  {
    BvDbObjectPointer<BvDbCircle> circle(entities[1], BvDb::kForRead);
    EXPECT_EQ(circle->radius(), 2.0);
    BvDbObjectPointer<BvDbText> text(entities[2], BvDb::kForRead);
    EXPECT_TRUE(std::isfinite(text->rotation()));
  }

  const BvDbObjectId line = entities[0];
  input.add(picks({line})).typed(L"MOVE 0,0 5e307,0");
  // The first move takes the start from 1e308 to 1.5e308. The same move again would reach 2e308,
  // which overflows, so the line stays where it is and one message is printed.
  input.add(picks({line})).typed(L"MOVE 0,0 5e307,0");
  runCommandLoop();
  EXPECT_EQ(lineStart(line).x, 1.5e308);
  EXPECT_EQ(count(transcript(), "\n1 object(s) could not be changed"), 1) << transcript();

  TemporaryFolder folder;
  BvString error;
  EXPECT_EQ(database()->saveAs(folder.file("finite.dwg").c_str(), &error), Bvad::eOk)
      << bvToUtf8(error);
}

TEST_F(HostCommandTest, LayoutAndViewportCommandsSetTilemodeAndCvport) {
  struct Step {
    const wchar_t* typed;
    int tilemode;
    int cvport;
  };
  // The order of the rows counts, since each command starts from the state the one before it left:
  // MSPACE and PSPACE switch CVPORT between 2 and 1 while a layout is current. The row with
  // layout1 shows that case does not matter in a layout's name.
  const Step steps[] = {
      {L"LAYOUT Layout1", 0, 1}, {L"MSPACE", 0, 2},         {L"PSPACE", 0, 1},
      {L"MODEL", 1, 2},          {L"LAYOUT layout1", 0, 1}, {L"LAYOUT Model", 1, 2},
  };
  for (const Step& step : steps) {
    input.typed(step.typed);
    runCommandLoop();
    EXPECT_EQ(variable(L"TILEMODE"), step.tilemode) << bvToUtf8(step.typed);
    EXPECT_EQ(variable(L"CVPORT"), step.cvport) << bvToUtf8(step.typed);
  }
  input.typed(L"LAYOUT Nowhere");
  runCommandLoop();
  EXPECT_NE(transcript().find("\nNo layout named \"Nowhere\"."), std::string::npos);
  // Still the value set by the last row, as an unknown name switches nothing.
  EXPECT_EQ(variable(L"TILEMODE"), 1);
}

TEST_F(HostCommandTest, PostedStringsAtTheCommandPromptRunAsTypedInput) {
  // The action runs when the loop reaches it, so the posted LINE starts the command that the typed
  // points then answer.
  input.then([] { (void)bvedPostCommand(L"LINE "); }).typed(L"0,0 1,1 ");
  input.enter();
  input.then([] { (void)bvedPostCommand(L"CANCELCMD"); });
  runCommandLoop();
  EXPECT_EQ(currentSpaceEntities().size(), 1u);
  EXPECT_EQ(transcript().find("Unknown command"), std::string::npos);
  // The same word typed instead of posted is an unknown command. This has to follow the check
  // above, which expects no such message so far.
  input.typed(L"CANCELCMD");
  runCommandLoop();
  EXPECT_NE(transcript().find("\nUnknown command \"CANCELCMD\"."), std::string::npos);
}

}  // namespace

// ZOOM without a window: extents fit the headless 1600 x 1200 screen with the pictures' margin,
// a factor multiplies the zoom, and answers it cannot take leave the view as it was.
TEST_F(HostCommandTest, ZoomSetsTheViewsCentreAndScale) {
  BvEdView& view = BvEdView::current();
  // Kept so that the end of the test can put the view back as it found it.
  const BvGePoint3d centre = view.viewCenter();
  const double zoom = view.pixelsPerUnit();
  input.typed(L"LINE 0,0 100,50 ");
  input.enter();
  input.typed(L"ZOOM E");
  runCommandLoop();
  EXPECT_TRUE(view.viewCenter().isEqualTo({50, 25, 0}));
  // The margin is 0.03 * 1200 + 24 = 60 pixels on each side, which leaves 1480 pixels for 100
  // units, or 14.8 per unit. The height would allow 1080 / 50 = 21.6, so the width decides.
  EXPECT_NEAR(view.pixelsPerUnit(), (1600 - 2 * (0.03 * 1200 + 24)) / 100.0, 1e-9);

  // Answers it cannot take are told and asked again; a window without area is refused.
  const double fitted = view.pixelsPerUnit();
  // Both corners have x = 10, so the window has no width and the scale stays as fitted.
  input.typed(L"ZOOM W 10,10 10,40");
  runCommandLoop();
  EXPECT_EQ(view.pixelsPerUnit(), fitted);
  EXPECT_NE(transcript().find("\nThe window has no area."), std::string::npos);
  // -2 and x are each refused with the same message, then 2 doubles the scale from 14.8 to 29.6.
  input.typed(L"ZOOM -2 x 2");
  runCommandLoop();
  EXPECT_NEAR(view.pixelsPerUnit(), 2 * fitted, 1e-9);
  const std::string told = "\nExpected a positive scale factor, E or W.";
  const std::size_t first = transcript().find(told);
  ASSERT_NE(first, std::string::npos);
  EXPECT_NE(transcript().find(told, first + 1), std::string::npos);
  view.setViewCenter(centre);
  view.setPixelsPerUnit(zoom);
}
