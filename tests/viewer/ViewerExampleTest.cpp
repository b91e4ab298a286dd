// The example script runs headless to its end without a wrong line.
#include "ViewerRun.h"

#include <algorithm>

using ViewerExampleTest = ViewerRunTest;

TEST_F(ViewerExampleTest, HostTourRunsToItsEnd) {
  const ViewerResult result = runViewer({"--script", std::string(QXN_EXAMPLES_DIR) + "/host-tour.bvs"}, false);
  EXPECT_EQ(result.exitStatus, 0) << result.err;
  EXPECT_EQ(result.linesStartingWith("line ").size(), 0u) << result.out;
  // The last dump is of the drawing read back: the line was moved before it was saved.
  const std::vector<Json::Value> objects = result.dumpObjects();
  const auto line = std::find_if(objects.rbegin(), objects.rend(),
                                 [](const Json::Value& object) { return object["class"] == "BvDbLine"; });
  ASSERT_NE(line, objects.rend()) << result.out;
  EXPECT_EQ((*line)["startPoint"], pointValue(0, 10, 0));
  EXPECT_EQ((*line)["endPoint"], pointValue(100, 10, 0));
}
