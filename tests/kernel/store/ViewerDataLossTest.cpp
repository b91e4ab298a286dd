// Nothing a user or another program put in a data file is lost by loading and saving in the
// real viewer: each case opens, changes and saves a drawing the way a user would.
#include "ViewerStoreTest.h"

#include <store/NoteStore.h>

#include <json/reader.h>

#include <filesystem>
#include <sstream>
#include <vector>

namespace {

using ViewerDataLossTest = ViewerStoreTest;

// The notes of each "@dump" in output, in the order the dump lists them. A dump lists the
// symbol table records first, then the entities.
std::vector<std::vector<Json::Value>> dumpedNotes(const std::string& output) {
  std::vector<std::vector<Json::Value>> dumps;
  std::istringstream lines(output);
  Json::Reader reader;
  bool inDump = false;
  bool afterEntity = false;
  for (std::string line; std::getline(lines, line);) {
    Json::Value object;
    const bool isObject = line.starts_with("{") && reader.parse(line, object) && object.isObject();
    const bool isRecord = isObject && object.isMember("table");
    if (isObject && (!inDump || (isRecord && afterEntity)))
      dumps.emplace_back();
    inDump = isObject;
    afterEntity = isObject && !isRecord;
    if (isObject && object["class"].asString().starts_with("QXNote"))
      dumps.back().push_back(object);
  }
  return dumps;
}

// The "id" of every note of a dump, in order.
std::vector<std::string> idsOf(const std::vector<Json::Value>& notes) {
  std::vector<std::string> ids;
  for (const Json::Value& note : notes)
    ids.push_back(note["id"].asString());
  return ids;
}

// A line note element in model space, with its own end point.
std::string line(const std::string& id, int endX, const std::string& extra = "") {
  return R"({"noteType":"QXNoteLine","localId":")" + id + R"(",)" + extra +
         R"("content":{"layoutname":"Model","linetype":"Continuous","ptend":")" +
         std::to_string(endX) + R"(,0,0"}})";
}

TEST_F(ViewerDataLossTest, MediaFileNamesWithTwoPointsInsideGetTheirLocalFile) {
  writeDataFile(
      R"([{"noteType":"QXNotePicture","localId":"5","content":{"layoutname":"Model","position":"1,1,0",)"
      R"("content":[{"path":"site..v2.jpg","fileKey":"k1"},{"path":"..","fileKey":"k2"}]}}])");
  const std::vector<std::vector<Json::Value>> dumps =
      dumpedNotes(runViewer("@open " + drawingPath() + "\n@dump\n"));
  ASSERT_EQ(dumps.size(), 1u);
  ASSERT_EQ(dumps[0].size(), 1u);
  const Json::Value& files = dumps[0][0]["files"];
  ASSERT_EQ(files.size(), 2u);
  EXPECT_EQ(files[0u].asString(), noteFolderOf(drawingPath()) + "site..v2.jpg");
  EXPECT_EQ(files[1u].asString(), "") << "\"..\" would leave the note folder";
}

}  // namespace

namespace {

TEST_F(ViewerDataLossTest, SavesKeepTheNotesInTheirOrderAndARepeatedSaveWritesNothing) {
  writeDataFile("[" + line("1", 1) + "," + line("2", 2) + "," + line("3", 3) + "]");
  const std::string output = runViewer("@open " + drawingPath() +
                                       "\n@dump\n@select last\nMOVE\n0,0\n0,1\n@save\n@dump\n"
                                       "@save\n@dump\n@save\n@dump\n");
  const std::vector<std::vector<Json::Value>> dumps = dumpedNotes(output);
  ASSERT_EQ(dumps.size(), 4u) << output;
  const std::vector<std::string> order{"1", "2", "3"};
  for (const std::vector<Json::Value>& dump : dumps)
    EXPECT_EQ(idsOf(dump), order) << output;
  const Json::Value document = dataDocument();
  ASSERT_EQ(document.size(), 3u);
  for (Json::ArrayIndex i = 0; i < 3; ++i)
    EXPECT_EQ(document[i]["localId"].asString(), order[i]);
  EXPECT_EQ(document[2u]["state"].asInt(), 2) << "the moved note";
  EXPECT_EQ(document[0u]["state"].asInt(), 0) << "unchanged notes are left alone";
}

// A copy of a note has its ID: the original element must keep matching the original note.
TEST_F(ViewerDataLossTest, ASaveWithNothingChangedAfterASaveLeavesTheFileAsItIs) {
  writeDataFile("[" + line("1", 1) + "," + line("2", 2) + "]");
  ViewerSession viewer(settingsFile(), folder_.path());
  viewer.send("@open " + drawingPath());
  viewer.send("@select last\nCOPY\n0,0\n0,7\n@save\n@notes save");
  ASSERT_TRUE(viewer.waitFor("notes save:"));
  const std::string afterFirst = ReadBytes(dataFile());
  viewer.send("@save\n@save\n@notes save");
  ASSERT_TRUE(viewer.waitFor("notes save:"));
  EXPECT_EQ(ReadBytes(dataFile()), afterFirst) << "the encoded file is not rewritten";
  viewer.finish();
  const Json::Value document = dataDocument();
  ASSERT_EQ(document.size(), 3u);
  EXPECT_FALSE(document[1u]["content"].isMember("ptstart"))
      << "the original element is left as it is";
  EXPECT_EQ(document[2u]["content"]["ptstart"].asString(), "0.0000,7.0000,0.0000");
}

TEST_F(ViewerDataLossTest, OpeningADrawingInAThreeDimensionalViewShowsNoStaleVersionNotice) {
  const std::string newer = folder_.path() + "newer.dwg";
  std::filesystem::copy_file(drawingPath(), newer);
  writeDataFileFor(newer, "[" + line("1", 1, R"("noteVersion":5,)") + "]");
  const std::string output = runViewer("@set notemodule-version 1\n@open " + newer +
                                       "\n@set view 3d\n@open " + drawingPath() + "\n");
  EXPECT_EQ(CountOf(output, "[message 버전 알림] 현재 CAD뷰어 버전이 낮아"), 1u) << output;
}

}  // namespace
