// Script input reaching prompts and drags: clicks, Escape, cursor samples, mouse buttons and
// posted command strings.
#include "ViewerRun.h"

#include <algorithm>

using ViewerInputTest = ViewerRunTest;

namespace {
// The test module's lines from TJIG's start to the end of the next command.
std::vector<std::string> jigLines(const ViewerResult& result) {
  // Once TJIG has started, inside stays true, so everything the module prints up to the closing of
  // the drawing is kept, including the start line itself. Without a TJIG line the result is empty
  // and the comparison fails.
  std::vector<std::string> lines;
  bool inside = false;
  for (const std::string& line : result.moduleLines()) {
    inside = inside || line == "commandWillStart TJIG";
    if (inside && line.starts_with("beginDocClose"))
      break;
    if (inside)
      lines.push_back(line);
  }
  return lines;
}
}  // namespace

// In each case "1,1" answers the base point prompt and the drag starts after it. What differs is
// how the drag ends, and what the prompt that follows it receives.
TEST_F(ViewerInputTest, DragEndsOnClickEscapeAndPostedString) {
  struct Case {
    std::string name;
    std::vector<std::string> script;
    std::vector<std::string> expected;
  };
  // A click gives a last sample at its own point before the drag ends with 0. Escape ends it with
  // -1 and nothing is appended. The sample at 99,0 makes the module post a string, so the drag
  // ends without a click, "@move 7,7" gives no sample, and the next prompt returns -5009. With the
  // buttons, the release is reported after its sample but the press before it.
  const std::vector<Case> cases = {
      {"click",
       {"TJIG", "1,1", "@move 5,5", "@click 6,1", ""},
       {"commandWillStart TJIG", "TJIG base status 5100", "TJIG sample 5,5", "TJIG sample 6,1",
        "TJIG drag status 0", "TJIG appended F", "TJIG next status 5000", "commandEnded TJIG"}},
      {"escape",
       {"TJIG", "1,1", "@move 5,5", "@esc"},
       {"commandWillStart TJIG", "TJIG base status 5100", "TJIG sample 5,5", "TJIG drag status -1",
        "TJIG next status -5002", "commandCancelled TJIG"}},
      {"posted string ends the drag and reaches the next prompt",
       {"TJIG", "1,1", "@move 99,0", "@move 7,7"},
       {"commandWillStart TJIG", "TJIG base status 5100", "TJIG sample 99,0", "TJIG drag status 0",
        "TJIG appended F", "TJIG next status -5009", "commandEnded TJIG"}},
      {"mouse buttons",
       {"TJIG", "1,1", "@move 2,2", "@release 3,3", "@press 4,4", ""},
       {"commandWillStart TJIG", "TJIG base status 5100", "TJIG sample 2,2", "TJIG sample 3,3",
        "TJIG mouse 514 at 3,3", "TJIG mouse 513 at 4,4", "TJIG sample 4,4", "TJIG drag status 0",
        "TJIG appended F", "TJIG next status 5000", "commandEnded TJIG"}},
  };
  for (const Case& c : cases) {
    // Each case starts a new viewer with a new drawing, which is why the appended entity has the
    // handle F each time.
    const ViewerResult result = runScript(c.script);
    EXPECT_EQ(result.exitStatus, 0) << c.name;
    EXPECT_EQ(jigLines(result), c.expected) << c.name << "\n" << result.out;
  }
}

TEST_F(ViewerInputTest, PostedStringRunsAtTheIdlePrompt) {
  // TPOST posts a command while it is still running. The posted TSAY must wait for "commandEnded
  // TPOST" and still run before the script's own TSAY, so the same three lines appear twice.
  const ViewerResult result =
      runScript({"TPOST", "# TSAY runs before the next line is read", "TSAY"});
  const std::vector<std::string> lines = result.moduleLines();
  const std::vector<std::string> expected = {"commandWillStart TPOST",
                                             "TPOST posted, status 5100",
                                             "commandEnded TPOST",
                                             "commandWillStart TSAY",
                                             "TSAY ran",
                                             "commandEnded TSAY",
                                             "commandWillStart TSAY",
                                             "TSAY ran",
                                             "commandEnded TSAY"};
  const auto first = std::find(lines.begin(), lines.end(), "commandWillStart TPOST");
  ASSERT_NE(first, lines.end()) << result.out;
  // The slice is cut to what is left after first. If only four lines remain instead of nine, the
  // vectors differ and the test fails cleanly, where first + 9 would run past the end.
  EXPECT_EQ(std::vector<std::string>(
                first, first + std::min<std::ptrdiff_t>(lines.end() - first, expected.size())),
            expected)
      << result.out;
}

// "@select" fills the pick-first set at the command prompt and the selection at "Select objects:".
TEST_F(ViewerInputTest, SelectionByHandleReachesMove) {
  // F is the handle of the line drawn first. The set is filled before MOVE, then at MOVE's own
  // prompt, where an empty line ends the selection, and last it is filled, emptied and filled
  // again with "last". With a pick-first set MOVE goes straight to the base point, so those
  // scripts have no empty line.
  const std::vector<std::vector<std::string>> selections = {
      {"@select F", "MOVE", "0,0", "5,5"},
      {"MOVE", "@select F", "", "0,0", "5,5"},
      {"@select F", "@select", "@select last", "MOVE", "0,0", "5,5"},
  };
  for (const std::vector<std::string>& selection : selections) {
    // The selection steps follow the empty line that ends LINE, so "@select" at the start of a
    // case meets the command prompt.
    std::vector<std::string> script = {"LINE", "0,0", "10,0", ""};
    script.insert(script.end(), selection.begin(), selection.end());
    script.push_back("@dump");
    const ViewerResult result = runScript(script);
    EXPECT_EQ(result.exitStatus, 0);
    const std::vector<Json::Value> objects = result.dumpObjects();
    const Json::Value* line = findObject(objects, "class", "BvDbLine");
    ASSERT_NE(line, nullptr) << result.out;
    // The move from 0,0 to 5,5 adds 5 to both coordinates: 0,0 becomes 5,5 and 10,0 becomes 15,5.
    EXPECT_EQ((*line)["startPoint"], pointValue(5, 5, 0)) << result.out;
    EXPECT_EQ((*line)["endPoint"], pointValue(15, 5, 0)) << result.out;
  }
}

TEST_F(ViewerInputTest, EmptySelectLineEmptiesThePickFirstSet) {
  // After the set is emptied MOVE has nothing to work on and must ask, and "@esc" then ends it.
  const ViewerResult result =
      runScript({"LINE", "0,0", "10,0", "", "@select F", "@select", "MOVE", "@esc"});
  EXPECT_EQ(result.exitStatus, 0);
  const std::vector<std::string> lines = result.moduleLines();
  // One notification is for filling the set and one for emptying it.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "pickfirstModified"), 2) << result.out;
  EXPECT_NE(result.out.find("Select objects:"), std::string::npos) << result.out;
}
