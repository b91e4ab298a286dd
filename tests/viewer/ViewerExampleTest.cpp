// The example script runs headless to its end without a wrong line.
#include "ViewerRun.h"

using ViewerExampleTest = ViewerRunTest;

TEST_F(ViewerExampleTest, HostTourRunsToItsEnd) {
  const ViewerResult result = runViewer({"--script", std::string(QXN_EXAMPLES_DIR) + "/host-tour.bvs"}, false);
  EXPECT_EQ(result.exitStatus, 0) << result.err;
  EXPECT_EQ(result.linesStartingWith("line ").size(), 0u) << result.out;
  EXPECT_FALSE(result.linesStartingWith("{").empty()) << result.out;
}
