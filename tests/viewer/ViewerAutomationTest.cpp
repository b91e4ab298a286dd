// Message boxes and dialogs answered by the script, and the ones the script leaves unanswered.
#include "ViewerRun.h"

#include <algorithm>

using ViewerAutomationTest = ViewerRunTest;

// Scripts drive commands of a test module that open message boxes and dialogs, and the tests
// compare the lines printed. Answers for message boxes are queued ahead of the command, while
// @dialog lines follow the command that opens the dialog.
TEST_F(ViewerAutomationTest, MessageBoxesTakeQueuedAnswersOrOk) {
  const ViewerResult result =
      runScript({"@answer cancel", "TBOX", "TBOX", "@answer ok", "@answer cancel"});
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(
      result.linesStartingWith("[testmodule] TBOX"),
      (std::vector<std::string>{"[testmodule] TBOX answer Cancel", "[testmodule] TBOX answer OK"}))
      << result.out;
  // The first box used up the only queued answer, so the second falls back to OK. The two answers
  // queued after it are reported with their script line numbers, 4 and 5.
  EXPECT_TRUE(result.hasLine("[message Test box] no answer waiting: OK")) << result.out;
  EXPECT_EQ(result.linesStartingWith("line "),
            (std::vector<std::string>{"line 4: @answer ok was not used by any message box",
                                      "line 5: @answer cancel was not used by any message box"}))
      << result.out;
}

TEST_F(ViewerAutomationTest, DialogLinesActInTheOpenDialog) {
  const ViewerResult result = runScript({"TDIALOG", "@dialog type 1005 first", "# a comment inside",
                                         "@dialog ok two\\nlines", "TDIALOG", "@dialog cancel"});
  EXPECT_EQ(result.exitStatus, 0);
  // Result 1 is ok and 2 is cancel. The text given with ok replaces "first", and its \n reaches
  // the dialog as \r\n.
  EXPECT_EQ(result.linesStartingWith("[testmodule] TDIALOG"),
            (std::vector<std::string>{R"([testmodule] TDIALOG result 1 text "two\r\nlines")",
                                      "[testmodule] TDIALOG result 2 text \"\""}))
      << result.out;
}

TEST_F(ViewerAutomationTest, DialogWithoutFurtherLinesIsClosedWithEscape) {
  // TSAY is no @dialog line, so the open dialog is closed first and TSAY then runs as a command.
  // The second dialog meets the end of the script.
  const ViewerResult result = runScript({"TDIALOG", "@dialog type 1005 typed", "TSAY", "TDIALOG"});
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.linesStartingWith("[testmodule] TDIALOG"),
            (std::vector<std::string>{"[testmodule] TDIALOG result 2 text \"\"",
                                      "[testmodule] TDIALOG result 2 text \"\""}))
      << result.out;
  EXPECT_EQ(result.linesStartingWith("[dialog 200] no further action: esc").size(), 2u)
      << result.out;
  EXPECT_TRUE(result.hasLine("[testmodule] TSAY ran")) << result.out;
}

// A box shown from a worker thread waits for the user-interface thread's event loop, which
// "@wait" runs.
TEST_F(ViewerAutomationTest, WaitLetsAWorkerThreadShowItsMessageBox) {
  // The answer is queued first because the box appears only during @wait; TSAY marks the moment
  // after it.
  const ViewerResult result = runScript({"@answer cancel", "TTHREAD", "@wait 300", "TSAY"});
  EXPECT_EQ(result.exitStatus, 0);
  const std::vector<std::string> lines = result.moduleLines();
  const auto answered = std::find(lines.begin(), lines.end(), "TTHREAD answer Cancel");
  const auto said = std::find(lines.begin(), lines.end(), "TSAY ran");
  ASSERT_NE(answered, lines.end()) << result.out;
  EXPECT_LT(answered, said) << result.out;
}
