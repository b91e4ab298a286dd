// Undo with notes in the real viewer: an undone ERASE or MOVE gives the notes back as they were,
// under their handles; the save's taking the notes out of the drawing, QXNLOAD and the note
// service's load are no undo groups, and the last two forget the stack.
#include "ViewerStoreTest.h"

namespace {

using ViewerNoteUndoTest = ViewerStoreTest;

std::string line(const std::string& id, int endX) {
  return R"({"noteType":"QXNoteLine","localId":")" + id +
         R"(","content":{"layoutname":"Model","linetype":"Continuous","ptend":")" +
         std::to_string(endX) + R"(,0,0"}})";
}

// The notes of each dump, a dump being a run of "{" lines.
std::vector<std::vector<Json::Value>> notesOfEachDump(const std::string& output) {
  std::vector<std::vector<Json::Value>> dumps;
  bool inDump = false;
  std::size_t at = 0;
  while (at < output.size()) {
    std::size_t end = output.find('\n', at);
    if (end == std::string::npos)
      end = output.size();
    const std::string text = output.substr(at, end - at);
    at = end + 1;
    const bool isObject = text.starts_with("{");
    if (isObject && !inDump)
      dumps.emplace_back();
    inDump = isObject;
    if (!isObject)
      continue;
    const std::vector<Json::Value> objects = DumpedObjects(text);
    if (!objects.empty() && objects.front()["class"].asString().starts_with("QXNote"))
      dumps.back().push_back(objects.front());
  }
  return dumps;
}

}  // namespace

TEST_F(ViewerNoteUndoTest, UndoneEraseAndMoveGiveTheNotesBackUnderTheirHandles) {
  writeDataFile("[" + line("1", 1) + "," + line("2", 2) + "," + line("3", 3) + "]");
  const std::string output = runViewer("@open " + drawingPath() +
                                       "\n@dump\nAI_SELALL\nERASE\n@dump\nU\n@dump\n@notes\n"
                                       "@select last\nMOVE\n0,0\n4,4\nU\n@dump\nREDO\n@dump\n");
  const std::vector<std::vector<Json::Value>> dumps = notesOfEachDump(output);
  ASSERT_EQ(dumps.size(), 5u) << output;
  ASSERT_EQ(dumps[0].size(), 3u) << output;
  EXPECT_TRUE(dumps[1].empty()) << output;
  EXPECT_EQ(dumps[2], dumps[0]) << "the erase undone\n" << output;
  EXPECT_NE(output.find("\nnotes: 3 (0 hidden)"), std::string::npos) << output;
  EXPECT_EQ(dumps[3], dumps[0]) << "the move undone\n" << output;
  ASSERT_EQ(dumps[4].size(), 3u) << output;
  EXPECT_EQ(dumps[4][2]["handle"], dumps[0][2]["handle"]);
  EXPECT_NE(dumps[4][2], dumps[0][2]) << "the move redone\n" << output;
  EXPECT_NE(output.find("\nUndone: ERASE"), std::string::npos) << output;
  EXPECT_NE(output.find("\nRedone: MOVE"), std::string::npos) << output;
}

TEST_F(ViewerNoteUndoTest, SavesAndLoadsAreNoGroupsAndLoadsForgetTheStack) {
  struct Case {
    const char* name;
    const char* afterMove;
    const char* undone;  // what U then prints
  };
  const Case cases[] = {
      {"a save", "@save\n", "\nUndone: MOVE"},
      {"the SAVE command", "SAVE\n", "\nUndone: MOVE"},
      {"QXNLOAD", "QXNLOAD\n", "\nNothing to undo."},
      {"the note service's load", "@notes load\n", "\nNothing to undo."},
  };
  for (const Case& c : cases) {
    writeDataFile("[" + line("1", 1) + "," + line("2", 2) + "]");
    const std::string output =
        runViewer("@open " + drawingPath() + "\n@dump\n@select last\nMOVE\n0,0\n4,4\n" +
                  c.afterMove + "U\n@dump\n@notes\n");
    EXPECT_NE(output.find(c.undone), std::string::npos) << c.name << "\n" << output;
    EXPECT_EQ(CountOf(output, "\nUndone: "), c.undone == std::string("\nUndone: MOVE") ? 1u : 0u)
        << c.name << "\n"
        << output;
    EXPECT_NE(output.find("\nnotes: 2 (0 hidden)"), std::string::npos) << c.name << "\n" << output;
    const std::vector<std::vector<Json::Value>> dumps = notesOfEachDump(output);
    ASSERT_EQ(dumps.size(), 2u) << c.name << "\n" << output;
    if (c.undone == std::string("\nUndone: MOVE")) {
      EXPECT_EQ(dumps[1], dumps[0]) << c.name << "\n" << output;
    }
  }
}

// QXNHIDE changes every note's visibility: U shows them again. A second QXNHIDE changes no note
// and leaves no undo group of its own.
TEST_F(ViewerNoteUndoTest, HidingNotesIsUndone) {
  writeDataFile("[" + line("1", 1) + "," + line("2", 2) + "]");
  const std::string output =
      runViewer("@open " + drawingPath() + "\nQXNHIDE\nQXNHIDE\n@notes\nU\n@notes\nREDO\n@notes\n");
  std::size_t at = 0;
  for (const char* expected :
       {"\nnotes: 2 (2 hidden)", "\nUndone: QXNHIDE", "\nnotes: 2 (0 hidden)", "\nRedone: QXNHIDE",
        "\nnotes: 2 (2 hidden)"}) {
    at = output.find(expected, at);
    ASSERT_NE(at, std::string::npos) << expected << " in order\n" << output;
  }
}

// CHPROP changes a note as it changes an entity, its line weight too; U gives the note back.
TEST_F(ViewerNoteUndoTest, PropertyChangesOfANoteAreUndone) {
  writeDataFile("[" + line("1", 1) + "]");
  const std::string output = runViewer("@open " + drawingPath() +
                                       "\n@dump\n@select last\nCHPROP\nC\n1\nLW\n0.7\n\n@dump\n"
                                       "U\n@dump\n");
  const std::vector<std::vector<Json::Value>> dumps = notesOfEachDump(output);
  ASSERT_EQ(dumps.size(), 3u) << output;
  ASSERT_EQ(dumps[1].size(), 1u) << output;
  EXPECT_EQ(dumps[1][0]["color"], 1) << output;
  EXPECT_EQ(dumps[1][0]["lineWeight"], 0.7) << output;
  EXPECT_EQ(dumps[2], dumps[0]) << output;
}
