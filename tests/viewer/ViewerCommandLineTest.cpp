// The viewer as a user meets it on the command line: exit statuses, argument forms, QUIT and
// HELP, the lines of saving and closing, and prompts that start their own line.
#include "ViewerRun.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

using ViewerCommandLineTest = ViewerRunTest;

namespace {

// Runs the viewer with scripts or plain arguments and checks its exit status and the exact lines
// it prints. A StatusCase pairs script lines and arguments with the status they must give, and its
// name labels a failure. The test module's TSAY command serves as a marker: its output shows that
// the script got that far. Later tests cover option forms, QUIT, HELP, the messages of saving and
// closing, and where prompts start.
struct StatusCase {
  const char* name;
  std::vector<std::string> script;
  std::vector<std::string> arguments;
  int status;
};

}  // namespace

// A failed file operation makes the status 1 and the rest of the script still runs; a wrong
// line does so only with --strict.
TEST_F(ViewerCommandLineTest, ExitStatusTellsWhetherTheFileOperationsWorked) {
  writeFile("binary.dwg", std::string("AC1032\0\0\x01\xff", 10));
  const StatusCase cases[] = {
      {"all well", {"@saveas ok.dwg", "@render ok.png"}, {}, 0},
      {"drawing missing", {"@new"}, {"missing.dwg"}, 1},
      {"binary drawing", {"@new"}, {"binary.dwg"}, 1},
      {"@open", {"@open missing.dwg"}, {}, 1},
      {"@saveas", {"@saveas nofolder/x.dwg"}, {}, 1},
      {"@save", {"@saveas ok.dwg", "@save"}, {}, 0},
      {"@render", {"@render nofolder/x.png"}, {}, 1},
      {"--render", {}, {"--render", "nofolder/x.png"}, 1},
      {"wrong line", {"@bogus", "@render x.jpg"}, {}, 0},
      {"wrong line, strict", {"@bogus"}, {"--strict"}, 1},
      {"strict, all well", {"@new"}, {"--strict"}, 0},
  };
  for (const StatusCase& c : cases) {
    std::vector<std::string> script = c.script;
    script.push_back("TSAY");
    const ViewerResult result = runScript(script, c.arguments);
    EXPECT_EQ(result.exitStatus, c.status) << c.name << "\n" << result.out << result.err;
    EXPECT_TRUE(result.hasLine("[testmodule] TSAY ran")) << c.name << ": the script goes on";
  }
  const ViewerResult binary = runScript({}, {"binary.dwg"});
  EXPECT_TRUE(binary.hasLine(path("binary.dwg").string() +
                             " is not a drawing of this viewer (a binary file); DXF drawings "
                             "open: export it as DXF from the CAD program"))
      << binary.out;
}

TEST_F(ViewerCommandLineTest, OptionsTakeBothFormsAndDashesEndThem) {
  // The empty line ends LINE as Enter does. The drawing gets one line, by which the next run is
  // recognised as having opened this file.
  ASSERT_EQ(runScript({"LINE", "0,0", "5,0", "", "@saveas -plan.dwg"}).exitStatus, 0);
  writeFile("dump.bvs", "@dump\n");
  // After "--" the name "-plan.dwg" is taken as the drawing and not as an option. The dump must
  // then show the line saved above.
  const ViewerResult result =
      runViewer({"--script=dump.bvs", "--render=out.png", "--strict", "--", "-plan.dwg"});
  EXPECT_EQ(result.exitStatus, 0) << result.out << result.err;
  EXPECT_NE(findObject(result.dumpObjects(), "class", "BvDbLine"), nullptr) << result.out;
  EXPECT_TRUE(std::filesystem::exists(path("out.png")));

  const ViewerResult version = runViewer({"--version"}, false);
  EXPECT_EQ(version.exitStatus, 0);
  EXPECT_EQ(version.out, std::string("bvviewer ") + QXN_VERSION + "\n");
  EXPECT_TRUE(runViewer({"-h"}, false).out.starts_with("Usage: bvviewer"));
}

TEST_F(ViewerCommandLineTest, BadArgumentsSayWhatIsWrong) {
  // Two cases need an existing folder, to tell "is a directory" from "does not exist".
  std::filesystem::create_directories(path("folder"));
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--render", "out.jpg", "plan.dwg"}, "--render needs a file name ending in .png"},
      {{"--script", "s.bvs", "--render=out"}, "--render needs a file name ending in .png"},
      {{"--settings", "folder"}, "--settings: \"folder\" is a directory"},
      {{"--script"}, "Missing value after '--script'"},
      {{"--script", "folder"}, "cannot read script \"folder\": it is a directory"},
      {{"--script", "none.bvs"}, "cannot read script \"none.bvs\": it does not exist"},
  };
  for (const auto& [arguments, message] : cases) {
    const ViewerResult result = runViewer(arguments, false);
    EXPECT_NE(result.exitStatus, 0) << message;
    EXPECT_NE(result.err.find(message), std::string::npos) << result.err;
    EXPECT_EQ(result.out, "") << message;
  }
}

// In a script QUIT neither asks nor saves: the session ends there, as at the end of the lines.
TEST_F(ViewerCommandLineTest, QuitEndsAScriptWithoutAskingOrSaving) {
  // LINE changes the drawing after @saveas, so there is unsaved work when the script quits. The
  // second word checks that exit does the same as QUIT, in lower case too.
  for (const char* quit : {"QUIT", "exit"}) {
    const ViewerResult result =
        runScript({"@saveas plan.dwg", "LINE", "0,0", "5,0", "", quit, "TSAY"});
    EXPECT_EQ(result.exitStatus, 0) << quit;
    EXPECT_FALSE(result.hasLine("[testmodule] TSAY ran")) << quit << ": nothing runs after it";
    EXPECT_EQ(result.out.find("Save changes"), std::string::npos) << result.out;
    EXPECT_EQ(result.linesStartingWith("Saved ").size(), 1u) << quit << ": only the @saveas";
    // The last prompt in the output must be the one that echoes the quit command; a later prompt
    // would move the result of rfind past it.
    EXPECT_EQ(result.out.rfind("Command: "),
              result.out.find(std::string("Command: ") + quit + "\n"))
        << quit << ": no prompt after it\n"
        << result.out;
  }
}

TEST_F(ViewerCommandLineTest, HelpListsTheCommandsAndShowsOne) {
  const ViewerResult result = runScript({"HELP", "HELP line", "HELP NOSUCH", "?"});
  const std::string lineHelp = "  LINE      draws lines from point to point, until Enter";
  const std::vector<std::string> lines = result.lines();
  // HELP, "HELP line" and "?" each print this line once, which makes 3. TSAY and QUIT appear only
  // in the two full lists, hence 2 below. "HELP line" also shows that the name may be in lower
  // case.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), lineHelp), 3) << result.out;
  EXPECT_EQ(result.linesStartingWith("  TSAY      (group ").size(), 2u) << result.out;
  EXPECT_EQ(result.linesStartingWith("  QUIT ").size(), 2u) << result.out;
  EXPECT_TRUE(result.hasLine("Unknown command \"NOSUCH\".")) << result.out;
}

TEST_F(ViewerCommandLineTest, SaveAndCloseSayWhatTheyDid) {
  const ViewerResult result =
      runScript({"@saveas plan.dwg", "@save", "@close", "@notes", "@open plan.dwg", "@notes"});
  const std::string drawing = path("plan.dwg").string();
  const std::vector<std::string> expected = {"Saved " + drawing + ".", "Saved " + drawing + ".",
                                             "Closed " + drawing + "."};
  // The lines are collected by their beginning, first all "Saved", then "Closed", so the
  // comparison does not check the order between the two kinds.
  std::vector<std::string> said = result.linesStartingWith("Saved ");
  const std::vector<std::string> closed = result.linesStartingWith("Closed ");
  said.insert(said.end(), closed.begin(), closed.end());
  EXPECT_EQ(said, expected) << result.out;
  EXPECT_TRUE(result.hasLine("line 4: @notes: no drawing is open")) << result.out;
  EXPECT_TRUE(result.hasLine("notes: 0 (0 hidden)")) << result.out;
}

// Typed file commands do what the file directives do: the same lines, and a failed open makes
// the exit status 1. A name they need comes on the typed line or at their prompt, relative to
// the script's folder; SAVE of a drawing without a name asks for one, as SAVEAS does.
TEST_F(ViewerCommandLineTest, TypedFileCommandsDoWhatTheFileDirectivesDo) {
  const ViewerResult result =
      runScript({"LINE 0,0 10,0", "", "SAVEAS plan.dwg", "CLOSE", "SAVE", "OPEN", "plan.dwg",
                 "@dump", "NEW", "SAVE", "other.dwg", "QSAVE", "OPEN missing.dwg"});
  const std::string plan = path("plan.dwg").string();
  const std::string other = path("other.dwg").string();
  const std::vector<std::string> expected = {"Saved " + plan + ".", "Saved " + other + ".",
                                             "Saved " + other + "."};
  EXPECT_EQ(result.linesStartingWith("Saved "), expected) << result.out;
  EXPECT_EQ(result.linesStartingWith("Closed "), std::vector<std::string>{"Closed " + plan + "."})
      << result.out;
  EXPECT_TRUE(result.hasLine("Command: SAVE") && result.hasLine("No drawing is open."))
      << result.out;
  EXPECT_NE(result.out.find("Drawing to open: plan.dwg"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("Save the drawing as: other.dwg"), std::string::npos) << result.out;
  EXPECT_NE(findObject(result.dumpObjects(), "class", "BvDbLine"), nullptr)
      << "the reopened drawing has its line\n"
      << result.out;
  EXPECT_TRUE(std::filesystem::exists(path("other.dwg")));
  EXPECT_EQ(result.exitStatus, 1) << "the failed OPEN\n" << result.out;
}

// Messages begin with a line break and leave their line open; the host ends that line before a
// prompt or a directive's output, and shows "Command: " again after the file menu.
TEST_F(ViewerCommandLineTest, PromptsAndDirectiveOutputStartTheirOwnLines) {
  // TSAY runs at the start, after @close, after @open and after @notes, so a prompt is checked in
  // each of these situations.
  const ViewerResult result = runScript(
      {"TSAY", "@saveas plan.dwg", "@close", "TSAY", "@open plan.dwg", "TSAY", "@notes", "TSAY"});
  EXPECT_EQ(result.out.find("\n\n"), std::string::npos) << "no empty line:\n" << result.out;
  EXPECT_EQ(result.linesStartingWith("Command: TSAY").size(), 4u) << result.out;
  for (const std::string& line : result.lines()) {
    // A prompt may be absent from a line, but where there is one it must stand at column 0; any
    // other position means that a message before it was left open.
    const std::size_t prompt = line.find("Command: ");
    EXPECT_TRUE(prompt == std::string::npos || prompt == 0) << line;
  }
}

// Without XDG_RUNTIME_DIR the viewer makes a private one, so Qt has nothing to warn about.
TEST_F(ViewerCommandLineTest, NoRuntimeFolderGivesNoWarning) {
  // The viewer is started through the shell here, because env -u has to remove the variable from
  // its environment. The relative names in the command rely on the cd before it.
  writeFile("script.bvs", "TSAY\n");
  const std::string command = "cd '" + folder_.string() +
                              "' && env -u XDG_RUNTIME_DIR QT_QPA_PLATFORM=offscreen '" +
                              QXN_VIEWER + "' --settings settings.ini --module-dir modules" +
                              " --script script.bvs >out.txt 2>err.txt";
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::ifstream err(path("err.txt"));
  // The whole of standard error must be empty, so a warning from any source fails the test.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>()), "");
}
