// QXNPROP in the real viewer: the notes of the pick-first set or of its own selection get the
// properties changed on the note property panel, as one undo group, and the data file keeps them.
#include "ViewerStoreTest.h"

#include <sstream>

namespace {

using ViewerNotePropertyCommandTest = ViewerStoreTest;

// A line note and a rectangle note, drawn with the panel's first values, and saved.
constexpr char kTwoNotes[] = "QXNZX\n5,5\n9,0\n@esc\nQXNJX\n10,10\n20,20\n@esc\n@save\n";

// Each element of the data file as "TYPE linecolor=C lineweight=W", in file order.
std::string stylesOf(const Json::Value& document) {
  std::ostringstream text;
  for (const Json::Value& element : document) {
    const Json::Value& content = element["content"];
    text << (text.tellp() > 0 ? " | " : "") << element["noteType"].asString()
         << " linecolor=" << content["linecolor"].asInt()
         << " lineweight=" << content["lineweight"].asDouble();
  }
  return text.str();
}

TEST_F(ViewerNotePropertyCommandTest, ChangedPanelValuesGoToEverySelectedNote) {
  const std::string unchanged = "QXNoteLine linecolor=240 lineweight=2 | QXNoteRect linecolor=240 "
                                "lineweight=2";
  struct Case {
    const char* name;
    const char* script;
    std::string styles;  // after the script and a save
  };
  const Case cases[] = {
      {"the pick-first set: only the colour changed goes to both",
       "AI_SELALL\nQXNPROP\n@panel color 3\n\n",
       "QXNoteLine linecolor=3 lineweight=2 | QXNoteRect linecolor=3 lineweight=2"},
      {"the notes selected at its prompt", "QXNPROP\n@select last\n\n@panel lineweight 0.5\n\n",
       "QXNoteLine linecolor=240 lineweight=2 | QXNoteRect linecolor=240 lineweight=0.5"},
      {"only what was changed: the first note's other values stay off the others",
       "QXNPROP\n@select last\n\n@panel color 5\n\nAI_SELALL\nQXNPROP\n@panel lineweight 0.5\n\n",
       "QXNoteLine linecolor=240 lineweight=0.5 | QXNoteRect linecolor=5 lineweight=0.5"},
      {"Escape changes nothing", "AI_SELALL\nQXNPROP\n@panel color 3\n@esc\n", unchanged},
      {"undone as one group", "AI_SELALL\nQXNPROP\n@panel color 3\n@panel lineweight 1\n\nU\n",
       unchanged},
  };
  for (const Case& c : cases) {
    std::filesystem::remove_all(noteFolderOf(drawingPath()));
    writeDataFile("[]");
    const std::string output =
        runViewer("@open " + drawingPath() + "\n" + kTwoNotes + c.script + "@save\n");
    EXPECT_EQ(stylesOf(dataDocument()), c.styles) << c.name << "\n" << output;
  }
}

// The panel shows the categories both kinds have (the rectangle's background row is left out),
// with the first note's values; kinds that share none leave the panel hidden.
TEST_F(ViewerNotePropertyCommandTest, ThePanelShowsTheSharedCategoriesOfTheFirstNote) {
  writeDataFile("[]");
  std::string output =
      runViewer("@open " + drawingPath() + "\n" + kTwoNotes + "AI_SELALL\nQXNPROP\n@esc\n");
  EXPECT_NE(output.find("[panel] show 7 linetype=Continuous lineweight=2 color=240\n"),
            std::string::npos)
      << output;

  output = runViewer("@open " + drawingPath() +
                     "\nQXNWZ\n1,1\n@dialog ok text\n@esc\nQXNZX\n5,5\n9,0\n@esc\n"
                     "AI_SELALL\nQXNPROP\n");
  EXPECT_NE(output.find("\n선택한 주석에는 함께 바꿀 수 있는 속성이 없습니다."), std::string::npos)
      << output;
}

}  // namespace
