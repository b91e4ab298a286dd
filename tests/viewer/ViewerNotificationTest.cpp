// The order of the notifications a module sees around commands, saves, opens and closes.
#include "ViewerRun.h"

using ViewerNotificationTest = ViewerRunTest;

namespace {
// The lines after the start (message 1 and the first drawing) and before the exit.
std::vector<std::string> between(const std::vector<std::string>& lines, const std::string& first,
                                 const std::string& last) {
  // Both boundary lines are left out: last is tested before a line is added, and first only after.
  // A last seen before first is ignored, and a first that comes again is kept as an ordinary line.
  // Without first the result is empty; without last it runs to the end.
  std::vector<std::string> result;
  bool inside = false;
  for (const std::string& line : lines) {
    if (line == last && inside)
      break;
    if (inside)
      result.push_back(line);
    if (line == first)
      inside = true;
  }
  return result;
}
}  // namespace

TEST_F(ViewerNotificationTest, CommandsEndCancelOrFail) {
  // "@esc" meets TJIG at its base point prompt, so the command is cancelled before a drag begins.
  // The unknown name starts no command: the module hears nothing of it and the exit status stays
  // 0.
  const ViewerResult result = runScript({"TSAY", "TJIG", "@esc", "TFAIL", "NOSUCHCOMMAND", "TSAY"});
  EXPECT_EQ(result.exitStatus, 0);
  const std::vector<std::string> expected = {
      "commandWillStart TSAY",  "TSAY ran",
      "commandEnded TSAY",      "commandWillStart TJIG",
      "TJIG base status -5002", "commandCancelled TJIG",
      "commandWillStart TFAIL", "commandFailed TFAIL",
      "commandWillStart TSAY",  "TSAY ran",
      "commandEnded TSAY",
  };
  // The range ends where the drawing starts to close, so only command notifications are compared.
  EXPECT_EQ(between(result.moduleLines(), "message 3 (untitled)", "beginDocClose (untitled)"),
            expected)
      << result.out;
  EXPECT_EQ(result.linesStartingWith("Unknown command").size(), 1u) << result.out;
}

TEST_F(ViewerNotificationTest, SavesOpensAndClosesInOrder) {
  // "@saveas" gives the untitled drawing its name, and later lines use that name. The first
  // "@open" is refused as the file is already open, while the second works because "@close" came
  // before it. "@close first.dwg" picks a drawing by name and leaves the new one open until the
  // exit.
  const ViewerResult result =
      runScript({"@saveas first.dwg", "@save", "@open first.dwg", "@close", "@open first.dwg",
                 "@new", "@close first.dwg", "# the new drawing stays"});
  EXPECT_EQ(result.exitStatus, 1) << "the second @open failed";
  const std::vector<std::string> expected = {
      "beginSave first.dwg",
      "saveComplete first.dwg",
      "beginSave first.dwg",
      "saveComplete first.dwg",
      // the drawing is open already: one line, no document
      "beginDocClose first.dwg",
      "message 4 first.dwg",
      "documentToBeDestroyed first.dwg",
      "documentDestroyed first.dwg",
      "documentCreateStarted first.dwg",
      "documentCreated first.dwg",
      "message 3 first.dwg",
      "documentCreateStarted (untitled)",
      "documentCreated (untitled)",
      "message 3 (untitled)",
      "beginDocClose first.dwg",
      "message 4 first.dwg",
      "documentToBeDestroyed first.dwg",
      "documentDestroyed first.dwg",
      "beginDocClose (untitled)",
      "message 4 (untitled)",
      "documentToBeDestroyed (untitled)",
      "documentDestroyed (untitled)",
  };
  // The range goes on to message 2, so the closing of the remaining untitled drawing at exit is
  // compared too. "message 3 (untitled)" occurs a second time for "@new" and is an expected line
  // there.
  EXPECT_EQ(between(result.moduleLines(), "message 3 (untitled)", "message 2"), expected)
      << result.out;
  EXPECT_TRUE(std::filesystem::exists(path("first.dwg")));
}
