// The command line of bvviewer: help, bad arguments, a missing script.
#include "ViewerRun.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

using ViewerArgumentsTest = ViewerRunTest;

TEST_F(ViewerArgumentsTest, HelpNamesEveryOptionAndDirective) {
  const ViewerResult result = runViewer({"--help"}, false);
  EXPECT_EQ(result.exitStatus, 0);
  for (const char* word : {"--script", "--load", "--module-dir", "--settings", "--render", "--help", "@esc", "@new",
                           "@open", "@save", "@saveas", "@close", "@move", "@click", "@press", "@release", "@select",
                           "@dialog", "@answer", "@notes", "@set", "@wait", "@dump", "@render"})
    EXPECT_NE(result.out.find(word), std::string::npos) << word;
}

TEST_F(ViewerArgumentsTest, BadArgumentsGiveOneLineAndAFailureStatus) {
  const std::vector<std::vector<std::string>> cases = {
      {"--bogus"}, {"--script"}, {"one.dwg", "two.dwg"}, {"--render", "x.png"}, {"--script", "missing.bvs"}};
  for (const std::vector<std::string>& arguments : cases) {
    const ViewerResult result = runViewer(arguments, false);
    EXPECT_NE(result.exitStatus, 0) << arguments.front();
    EXPECT_EQ(result.out, "") << arguments.front();
    EXPECT_TRUE(result.err.starts_with("bvviewer: ")) << result.err;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
  }
}

TEST_F(ViewerArgumentsTest, WithoutScriptLinesComeFromStandardInput) {
  writeFile("input.txt", "TSAY\n");
  // runViewer feeds /dev/null; this run feeds a file through the shell instead.
  const std::string command = "cd '" + folder_.string() + "' && QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR='" +
                              (folder_ / "xdg").string() + "' '" + QXN_VIEWER +
                              "' --settings settings.ini --module-dir modules --load '" + QXN_TEST_MODULE +
                              "' <input.txt >out.txt 2>err.txt";
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::ifstream in(path("out.txt"));
  const std::string out((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(out.find("[testmodule] TSAY ran"), std::string::npos) << out;
}
