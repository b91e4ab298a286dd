// CHPROP: the colour, linetype and line weight of selected objects, asked for until Enter, as
// one undo group.
#include "ViewerRun.h"

#include <string>
#include <vector>

using ViewerPropertyCommandTest = ViewerRunTest;

namespace {

// The lines of the dumps, in order.
std::vector<Json::Value> dumpedLines(const ViewerResult& result) {
  // Keeps the order of the transcript, so with two lines drawn and two dumps, indexes 0 and 1 come
  // from the first dump and 2 and 3 from the second.
  std::vector<Json::Value> lines;
  for (const Json::Value& object : result.dumpObjects())
    if (object["class"] == "BvDbLine")
      lines.push_back(object);
  return lines;
}

}  // namespace

TEST_F(ViewerPropertyCommandTest, ChangesColourAndLinetypeUntilEnterAndUndoesAsOne) {
  // Wrong answers are mixed in to show that the same question is asked again: 300 and x before 3,
  // Dashes before Continuous, -1 before 0.5. Size is no option, and the empty answer after it ends
  // the command.
  const ViewerResult result = runScript(
      {"LINE",   "0,0",   "1,0",  "",  "LINE",  "0,1", "1,1",    "",           "@select last",
       "CHPROP", "Color", "300",  "x", "3",     "lt",  "Dashes", "Continuous", "LW",
       "-1",     "0.5",   "Size", "",  "@dump", "U",   "@dump"});
  ASSERT_EQ(result.exitStatus, 0) << result.out << result.err;
  for (const char* prompt :
       {"\nEnter property to change [Color/LType/LWeight]: ", "\nEnter new color index (0-256): ",
        "\nEnter linetype name: ", "\nEnter line weight: "})
    EXPECT_NE(result.out.find(prompt), std::string::npos) << prompt << "\n" << result.out;
  for (const char* line :
       {"Requires a whole number from 0 to 256.", "Linetype \"Dashes\" is not in the drawing.",
        "Requires a line weight of 0 or more.", "1 object(s) have no line weight.",
        "Invalid option keyword.", "Undone: CHPROP"})
    EXPECT_TRUE(result.hasLine(line)) << line << "\n" << result.out;
  const std::vector<Json::Value> lines = dumpedLines(result);
  // Two lines in each of two dumps; stops here because the checks below index up to 3.
  ASSERT_EQ(lines.size(), 4u) << result.out;
  EXPECT_EQ(lines[0]["color"], 256) << "the other line is left as it was";
  EXPECT_EQ(lines[1]["color"], 3);
  EXPECT_EQ(lines[1]["linetype"], "Continuous");
  // Compares the whole object, so a single U must restore both properties and leave the handle and
  // geometry untouched.
  EXPECT_EQ(lines[3], [&] {
    Json::Value original = lines[1];
    original["color"] = 256;
    original["linetype"] = "ByLayer";
    return original;
  }()) << "one U undoes every change of the command";
}
