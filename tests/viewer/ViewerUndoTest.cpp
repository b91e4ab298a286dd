// Undo and redo in the viewer: U, UNDO and REDO take back and replay whole commands, name them,
// keep to the undo limit, and a new change forgets what was undone.
#include "ViewerRun.h"

#include <algorithm>
#include <string>
#include <vector>

using ViewerUndoTest = ViewerRunTest;

namespace {

// The classes of the entities in the last dump, in drawing order.
std::vector<std::string> entityClasses(const ViewerResult& result) {
  // Gathers from each dump in the transcript, so the result describes one state only because the
  // scripts passed here dump once.
  std::vector<std::string> classes;
  // Objects without a "block" member are not entities in a block and are skipped.
  for (const Json::Value& object : result.dumpObjects())
    if (object.isMember("block"))
      classes.push_back(object["class"].asString());
  return classes;
}

// The empty last answer is the Enter that ends LINE's request for further points; CIRCLE ends by
// itself after its second answer.
const std::vector<std::string> kLine = {"LINE", "0,0", "1,0", ""};
const std::vector<std::string> kCircle = {"CIRCLE", "0,0", "2"};

// Flattens the parts into one script, so that a case can mix whole commands with single input
// lines.
std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> lines;
  for (const std::vector<std::string>& part : parts)
    lines.insert(lines.end(), part.begin(), part.end());
  return lines;
}

}  // namespace

TEST_F(ViewerUndoTest, UndoAndRedoTakeBackAndReplayWholeCommands) {
  struct Case {
    const char* name;
    std::vector<std::string> script;
    std::string line;  // what the last undo or redo printed
    // Classes left in the drawing after the script, in drawing order; empty when everything was
    // undone.
    std::vector<std::string> classes;
  };
  // Each drawing command is one group. UNDO 2 after line, circle, line takes back the last two and
  // leaves the first line; UNDO 5 with a single group stops after that one. After UNDO 2 on line
  // and circle, REDO replays the line first, since it was undone last. In the asking-again case x
  // and 0 are refused and 1 is taken.
  const Case cases[] = {
      {"U", joined({kLine, kCircle, {"U"}}), "Undone: CIRCLE", {"BvDbLine"}},
      {"UNDO N, most recent first",
       joined({kLine, kCircle, kLine, {"UNDO", "2"}}),
       "Undone: LINE, CIRCLE",
       {"BvDbLine"}},
      {"UNDO Enter undoes one",
       joined({kLine, kCircle, {"UNDO", ""}}),
       "Undone: CIRCLE",
       {"BvDbLine"}},
      {"UNDO asks again", joined({kLine, {"UNDO", "x", "0", "1"}}), "Undone: LINE", {}},
      {"UNDO beyond the first", joined({kLine, {"UNDO", "5"}}), "Undone: LINE", {}},
      {"nothing to undo", {"U"}, "Nothing to undo.", {}},
      {"REDO", joined({kLine, kCircle, {"UNDO", "2", "REDO"}}), "Redone: LINE", {"BvDbLine"}},
      {"nothing to redo", joined({kLine, {"REDO"}}), "Nothing to redo.", {"BvDbLine"}},
      {"a new change clears the redo side",
       joined({kLine, {"U"}, kCircle, {"REDO"}}),
       "Nothing to redo.",
       {"BvDbCircle"}},
      {"a command that changes nothing is no group",
       joined({kLine, {"ZOOM", "", "AI_SELALL", "@select", "U"}}),
       "Undone: LINE",
       {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> script = c.script;
    // The only dump of the run, placed after the last undo or redo, so entityClasses sees just the
    // final state.
    script.push_back("@dump");
    const ViewerResult result = runScript(script);
    EXPECT_EQ(result.exitStatus, 0) << c.name << "\n" << result.out << result.err;
    EXPECT_TRUE(result.hasLine(c.line)) << c.name << "\n" << result.out;
    EXPECT_EQ(entityClasses(result), c.classes) << c.name << "\n" << result.out;
  }
  // A run of its own for the wording of the prompt and of the refusal: x is refused, then Enter
  // takes the default of 1.
  const ViewerResult asked = runScript(joined({kLine, {"UNDO", "x", ""}}));
  EXPECT_NE(asked.out.find("\nEnter the number of operations to undo <1>: "), std::string::npos)
      << asked.out;
  EXPECT_TRUE(asked.hasLine("Requires a positive whole number.")) << asked.out;
}

// An undone ERASE brings the same objects back under their handles; an undone MOVE puts the
// geometry back; REDO does both again.
TEST_F(ViewerUndoTest, UndoRestoresErasedAndMovedObjectsAsTheyWere) {
  // Four dumps: as drawn, after the erase is undone, after the move is undone, and after the move
  // is redone. The circle was drawn last, so "@select last" moves it and not the line.
  const ViewerResult result =
      runScript(joined({kLine,
                        kCircle,
                        {"@dump", "AI_SELALL", "ERASE", "U", "@dump", "@select last", "MOVE", "0,0",
                         "5,5", "U", "@dump", "REDO", "@dump"}}));
  ASSERT_EQ(result.exitStatus, 0) << result.out << result.err;
  const std::vector<Json::Value> objects = result.dumpObjects();
  std::vector<Json::Value> circles;
  for (const Json::Value& object : objects)
    if (object["class"] == "BvDbCircle")
      circles.push_back(object);
  // One circle per dump, so the index below is the number of the dump.
  ASSERT_EQ(circles.size(), 4u) << result.out;
  // Whole objects are compared, so a circle recreated under a new handle would fail here.
  EXPECT_EQ(circles[1], circles[0]) << "the erase undone";
  EXPECT_EQ(circles[2], circles[0]) << "the move undone";
  // The redone move changes the centre, so only the handle is compared with the first dump.
  EXPECT_EQ(circles[3]["handle"], circles[0]["handle"]);
  EXPECT_EQ(circles[3]["center"], pointValue(5, 5, 0)) << "the move redone";
  // The line was erased along with the circle; four means that it is present in every dump,
  // including those after the undo.
  EXPECT_EQ(std::count_if(objects.begin(), objects.end(),
                          [](const Json::Value& o) { return o["class"] == "BvDbLine"; }),
            4);
}

// The stack keeps Editor/UndoLimit groups; opening a drawing and saving it are no groups.
TEST_F(ViewerUndoTest, TheStackKeepsTheLimitAndFileOperationsAreNoGroups) {
  // With a limit of 2 the third command pushes out the group of the first line. UNDO 3 then finds
  // only the second line and the circle, and the first line stays in the drawing.
  writeFile("settings.ini", "[Editor]\nUndoLimit=2\n");
  const ViewerResult limited = runScript(joined({kLine, kCircle, kLine, {"UNDO", "3", "@dump"}}));
  EXPECT_TRUE(limited.hasLine("Undone: LINE, CIRCLE")) << limited.out;
  EXPECT_EQ(entityClasses(limited), std::vector<std::string>{"BvDbLine"}) << limited.out;

  // Empties the settings so that the limit of 2 does not carry over into the next run.
  writeFile("settings.ini", "");
  // The first U comes right after a save yet must take back the line, and REDO restores it before
  // the second save. The U after reopening must find no group.
  const ViewerResult saved = runScript(joined(
      {kLine,
       {"@saveas plan.dwg", "U", "REDO", "@save", "@close", "@open plan.dwg", "U", "@dump"}}));
  // The exact list shows that only the first U undid something; the second one gives the "Nothing
  // to undo." checked next.
  EXPECT_EQ(saved.linesStartingWith("Undone: "), std::vector<std::string>{"Undone: LINE"})
      << saved.out;
  EXPECT_TRUE(saved.hasLine("Nothing to undo.")) << saved.out;
  EXPECT_EQ(entityClasses(saved), std::vector<std::string>{"BvDbLine"}) << saved.out;
}
