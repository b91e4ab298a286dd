// The example script runs headless to its end without a wrong line, with the modules the
// viewer loads by default (those built beside it) and without any.
#include "ViewerRun.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

// An example writes its drawing to a fixed file; each run gets a copy of the script that
// writes into its own folder, so that runs side by side do not share the drawing.
std::string exampleWritingInto(const std::filesystem::path& folder,
                               const std::string& example = "host-tour.bvs",
                               const std::string& fixedDrawing = "/tmp/bvviewer-host-tour.dwg") {
  std::ifstream file(std::string(QXN_EXAMPLES_DIR) + "/" + example);
  std::ostringstream text;
  text << file.rdbuf();
  std::string script = text.str();
  const std::string ownDrawing = (folder / std::filesystem::path(fixedDrawing).filename()).string();
  for (std::size_t at = script.find(fixedDrawing); at != std::string::npos;
       at = script.find(fixedDrawing, at + ownDrawing.size()))
    script.replace(at, fixedDrawing.size(), ownDrawing);
  return script;
}

}  // namespace

class ViewerExampleTest : public ViewerRunTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ViewerExampleTest, HostTourRunsToItsEnd) {
  writeFile("host-tour.bvs", exampleWritingInto(folder_));
  std::vector<std::string> arguments = {"--script", path("host-tour.bvs").string()};
  if (GetParam())
    arguments.insert(arguments.end(),
                     {"--module-dir", std::filesystem::path(QXN_VIEWER).parent_path().string()});
  const ViewerResult result = runViewer(arguments, false);
  EXPECT_EQ(result.exitStatus, 0) << result.err;
  EXPECT_EQ(result.linesStartingWith("line ").size(), 0u) << result.out;
  // The last dump is of the drawing read back: the line was moved before it was saved.
  const std::vector<Json::Value> objects = result.dumpObjects();
  const auto line = std::find_if(objects.rbegin(), objects.rend(), [](const Json::Value& object) {
    return object["class"] == "BvDbLine";
  });
  ASSERT_NE(line, objects.rend()) << result.out;
  EXPECT_EQ((*line)["startPoint"], pointValue(0, 10, 0));
  EXPECT_EQ((*line)["endPoint"], pointValue(100, 10, 0));
}

INSTANTIATE_TEST_SUITE_P(Modules, ViewerExampleTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "BuiltModules" : "NoModules";
                         });

using ViewerDemoDrawingTest = ViewerRunTest;

// The demo's drawing: a floor plan of each kind of host entity, made without a wrong line.
TEST_F(ViewerDemoDrawingTest, HasGeometryOfEveryKind) {
  writeFile("plan.bvs",
            exampleWritingInto(folder_, "notes-demo-drawing.bvs", "/tmp/qxn-notes-demo/plan.dwg"));
  const ViewerResult result = runViewer({"--strict", "--script", path("plan.bvs").string()});
  EXPECT_EQ(result.exitStatus, 0) << result.out << result.err;
  EXPECT_TRUE(std::filesystem::exists(path("plan.dwg")));
  const std::vector<Json::Value> objects = result.dumpObjects();
  for (const char* kind : {"BvDbPolyline", "BvDbLine", "BvDbCircle", "BvDbText"})
    EXPECT_NE(findObject(objects, "class", kind), nullptr) << kind << "\n" << result.out;
}
