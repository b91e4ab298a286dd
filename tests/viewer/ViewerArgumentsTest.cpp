// The command line of bvviewer: help, bad arguments, a missing script.
#include "ViewerRun.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

using ViewerArgumentsTest = ViewerRunTest;

TEST_F(ViewerArgumentsTest, HelpNamesEveryOptionAndDirective) {
  const ViewerResult result = runViewer({"--help"}, false);
  EXPECT_EQ(result.exitStatus, 0);
  for (const char* word :
       {"--script",  "--strict", "--load",  "--module-dir", "--settings", "--render", "--help",
        "--version", "QUIT",     "HELP",    "Exit status",  "@esc",       "@new",     "@open",
        "@save",     "@saveas",  "@close",  "@move",        "@click",     "@press",   "@release",
        "@select",   "@dialog",  "@answer", "@notes",       "@set",       "@wait",    "@dump",
        "@render",   "*.dxf",    "U, UNDO", "REDO",         "@dblclick"})
    EXPECT_NE(result.out.find(word), std::string::npos) << word;
  // Every action of @dialog, in its entry (up to the next directive).
  const std::size_t dialog = result.out.find("  @dialog ");
  ASSERT_NE(dialog, std::string::npos);
  const std::string entry = result.out.substr(dialog, result.out.find("  @answer") - dialog);
  for (const char* action :
       {"ok [TEXT]", "cancel", "close", "button ID", "type ID TEXT", "key esc", "shot FILE",
        "select ID INDEX", "dblclick ID INDEX", "resize W H", "play", "stop", "end", "state"})
    EXPECT_NE(entry.find(action), std::string::npos) << action << "\n" << entry;
}

TEST_F(ViewerArgumentsTest, BadArgumentsGiveOneLineAndAFailureStatus) {
  const std::vector<std::vector<std::string>> cases = {{"--bogus"},
                                                       {"--script"},
                                                       {"one.dwg", "two.dwg"},
                                                       {"--render", "x.png"},
                                                       {"--script", "missing.bvs"},
                                                       {"plan\xff.dwg"},
                                                       {"--settings", "s\xfe.ini"}};
  for (const std::vector<std::string>& arguments : cases) {
    const ViewerResult result = runViewer(arguments, false);
    EXPECT_NE(result.exitStatus, 0) << arguments.front();
    EXPECT_EQ(result.out, "") << arguments.front();
    EXPECT_TRUE(result.err.starts_with("bvviewer: ")) << result.err;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
  }
}

// While the viewer waits for the next line of standard input its event loop runs: a message box
// that a worker thread shows appears before the next line arrives.
TEST_F(ViewerArgumentsTest, WithoutScriptLinesComeFromStandardInput) {
  writeFile("input.sh", "echo '@answer cancel'; echo TTHREAD; sleep 1; echo TSAY\n");
  // runViewer feeds /dev/null; this run feeds a pipe through the shell instead.
  std::ostringstream command;
  command << "cd '" << folder_.string()
          << "' && sh input.sh | QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR='"
          << (folder_ / "xdg").string() << "' '" << QXN_VIEWER
          << "' --settings settings.ini --module-dir modules --load '" << QXN_TEST_MODULE
          << "' >out.txt 2>err.txt";
  ASSERT_EQ(std::system(command.str().c_str()), 0);
  std::ifstream in(path("out.txt"));
  const std::string out((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::size_t answered = out.find("[testmodule] TTHREAD answer Cancel");
  ASSERT_NE(answered, std::string::npos) << out;
  EXPECT_LT(answered, out.find("[testmodule] TSAY ran")) << out;
}
