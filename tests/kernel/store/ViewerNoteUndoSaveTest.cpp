// Undo and redo of note changes as the data file sees them: each command undone (and redone)
// before or after a save, then the file's elements and the notes a reopening places.
#include "ViewerStoreTest.h"

#include <sstream>

namespace {

using ViewerNoteUndoSaveTest = ViewerStoreTest;

// A line note element of model space with a numeric "id", so that its deletion leaves a marker.
std::string numberedLine(int id, int endX, int state = 0) {
  const std::string text = std::to_string(id);
  return R"({"noteType":"QXNoteLine","id":)" + text + R"(,"localId":")" + text + R"(","state":)" +
         std::to_string(state) +
         R"(,"content":{"layoutname":"Model","linetype":"Continuous","ptend":")" +
         std::to_string(endX) + R"(,0,0"}})";
}

// Each element of a data file as "ID/STATE/END-X", in file order; the ID as the reader takes it,
// the numeric "id" when it is 1 or more.
std::string elementsOf(const Json::Value& document) {
  std::ostringstream text;
  for (const Json::Value& element : document) {
    const Json::Value& number = element["id"];
    const std::string id =
        number.isInt() && number.asInt() >= 1 ? number.asString() : element["localId"].asString();
    const std::string end = element["content"]["ptend"].asString();
    text << (text.tellp() > 0 ? " " : "") << id << "/" << element["state"].asInt() << "/"
         << std::stoi(end.substr(0, end.find(',')));
  }
  return text.str();
}

// The IDs of the notes a dump shows, in order.
std::string dumpedNoteIds(const std::string& output) {
  std::ostringstream ids;
  std::istringstream lines(output);
  for (std::string text; std::getline(lines, text);) {
    if (!text.starts_with("{"))
      continue;
    for (const Json::Value& object : DumpedObjects(text)) {
      if (object["class"].asString().starts_with("QXNote"))
        ids << (ids.tellp() > 0 ? " " : "") << object["id"].asString();
    }
  }
  return ids.str();
}

constexpr char kCreate[] = "QXNZX\n5,5\n9,0\n@esc\n";
constexpr char kEraseLast[] = "@select last\nERASE\n";
constexpr char kMoveLast[] = "@select last\nMOVE\n0,0\n4,0\n";
// Erases whatever a pick can take: nothing while the drawing's notes count as hidden.
constexpr char kEraseAll[] = "AI_SELALL\nERASE\n";

TEST_F(ViewerNoteUndoSaveTest, UndoneAndRedoneChangesAreWhatTheDataFileAndAReopeningShow) {
  struct Case {
    const char* name;
    std::string script;
    const char* elements;  // of the data file after the script's last save
    const char* reopened;  // the note IDs a reopening places
  };
  const std::string save = "@save\n";
  const Case cases[] = {
      {"a creation undone before any save", kCreate + std::string("U\n") + save, "1/0/1 2/0/2",
       "1 2"},
      {"a saved creation undone", kCreate + save + "U\n" + save, "1/0/1 2/0/2", "1 2"},
      {"a creation undone and redone", kCreate + std::string("U\nREDO\n") + save,
       "1/0/1 2/0/2 3/1/9", "1 2 3"},
      {"a saved creation undone and redone", kCreate + save + "U\n" + save + "REDO\n" + save,
       "1/0/1 2/0/2 3/1/9", "1 2 3"},
      {"an erase undone before any save", kEraseLast + std::string("U\n") + save, "1/0/1 2/0/2",
       "1 2"},
      {"a saved erase undone: the marker becomes the note again, under its own ID",
       kEraseLast + save + "U\n" + save, "1/0/1 2/2/2", "1 2"},
      {"a saved erase undone and redone", kEraseLast + save + "U\n" + save + "REDO\n" + save,
       "1/0/1 2/3/2", "1"},
      {"a move undone before any save", kMoveLast + std::string("U\n") + save, "1/0/1 2/0/2",
       "1 2"},
      {"a saved move undone", kMoveLast + save + "U\n" + save, "1/0/1 2/2/2", "1 2"},
      {"QXNHIDE undone: picks take the notes again", std::string("QXNHIDE\nU\n") + kEraseAll + save,
       "1/3/1 2/3/2", ""},
      {"QXNSHOW undone: the notes count as hidden again, picks leave them",
       std::string("QXNHIDE\nQXNSHOW\nU\n") + kEraseAll + save, "1/0/1 2/0/2", "1 2"},
  };
  for (const Case& c : cases) {
    writeDataFile("[" + numberedLine(1, 1) + "," + numberedLine(2, 2) + "]");
    const std::string output = runViewer("@open " + drawingPath() + "\n" + c.script);
    EXPECT_EQ(elementsOf(dataDocument()), c.elements) << c.name << "\n" << output;
    const std::string reopened = runViewer("@open " + drawingPath() + "\n@dump\n");
    EXPECT_EQ(dumpedNoteIds(reopened), c.reopened) << c.name << "\n" << reopened;
  }
}

}  // namespace

// Only the drawing's own deletion markers take a note back under their ID: a note created under
// the ID of another program's marker, written while the drawing was open, gets a fresh one.
TEST_F(ViewerNoteUndoSaveTest, ANoteCreatedUnderAnotherProgramsDeletionMarkerIsRenumbered) {
  writeDataFile("[" + numberedLine(1, 1) + "," + numberedLine(2, 2) + "]");
  ViewerSession viewer(settingsFile(), folder_.path());
  viewer.send("@open " + drawingPath() + "\n@notes load");
  ASSERT_TRUE(viewer.waitFor("notes load:"));
  writeDataFile("[" + numberedLine(1, 1) + "," + numberedLine(2, 2) + "," + numberedLine(3, 7, 3) +
                "]");
  viewer.send(kCreate + std::string("@save\n@notes save"));
  ASSERT_TRUE(viewer.waitFor("notes save:"));
  const std::string output = viewer.finish();
  EXPECT_EQ(elementsOf(dataDocument()), "1/0/1 2/0/2 3/3/7 4/1/9") << output;
}

namespace {

// The handle of the drawing's newest entity, as "@selection" prints it.
std::string lastHandle(const std::string& output) {
  const std::string mark = "selection: ";
  const std::size_t at = output.rfind(mark);
  if (at == std::string::npos)
    return {};
  const std::size_t from = at + mark.size();
  return output.substr(from, output.find_first_of(" \n", from) - from);
}

}  // namespace

// The save of a closing drawing writes what changed since its last load or save, however the
// change came: a command, a grip, an undo or redo after a save, a reload, a creation.
TEST_F(ViewerNoteUndoSaveTest, AChangeLeftUnsavedIsWrittenWhenTheDrawingCloses) {
  const std::string file = "[" + numberedLine(1, 1) + "," + numberedLine(2, 2) + "]";
  writeDataFile(file);
  const std::string handle =
      lastHandle(runViewer("@open " + drawingPath() + "\n@select last\n@selection\n"));
  ASSERT_FALSE(handle.empty());
  struct Case {
    std::string name;
    std::string script;    // after the open, before the close
    const char* elements;  // of the data file after the close
  };
  const Case cases[] = {
      {"a command", kMoveLast, "1/0/1 2/2/6"},
      {"a grip", "@select last\n@grip " + handle + " 1 9,0\n@select\n", "1/0/1 2/2/9"},
      {"a saved move undone", kMoveLast + std::string("@save\nU\n"), "1/0/1 2/2/2"},
      {"an undone move saved, then redone", kMoveLast + std::string("U\n@save\nREDO\n"),
       "1/0/1 2/2/6"},
      {"a move after a reload", std::string("QXNLOAD\n") + kMoveLast, "1/0/1 2/2/6"},
      {"a creation", kCreate, "1/0/1 2/0/2 3/1/9"},
      {"an erase", kEraseLast, "1/0/1 2/3/2"},
  };
  for (const Case& c : cases) {
    writeDataFile(file);
    const std::string output = runViewer("@open " + drawingPath() + "\n" + c.script + "@close\n");
    EXPECT_EQ(elementsOf(dataDocument()), c.elements) << c.name << "\n" << output;
  }
}

// Another viewer's save since the load: the closing drawing's own change is merged with it.
TEST_F(ViewerNoteUndoSaveTest, AClosingDrawingKeepsAnotherViewersSave) {
  writeDataFile("[" + numberedLine(1, 1) + "," + numberedLine(2, 2) + "]");
  ViewerSession first(settingsFile(), folder_.path());
  first.send("@open " + drawingPath() + "\n@notes");
  ASSERT_TRUE(first.waitFor("notes: 2"));
  runViewer("@open " + drawingPath() + "\n" + kMoveLast + "@close\n");
  first.send(kCreate + std::string("@close"));
  const std::string output = first.finish();
  EXPECT_EQ(elementsOf(dataDocument()), "1/0/1 2/2/6 3/1/9") << output;
}

// A save that wrote nothing leaves the next one the file's notes as they are in the file: a
// note still new there (state 1) stays new when it is changed later.
TEST_F(ViewerNoteUndoSaveTest, ASaveAfterOneThatWroteNothingKeepsTheFilesStates) {
  writeDataFile("[" + numberedLine(1, 1) + "," + numberedLine(2, 2, 1) + "]");
  const std::string output =
      runViewer("@open " + drawingPath() + "\n@save\n" + kMoveLast + "@save\n");
  EXPECT_EQ(elementsOf(dataDocument()), "1/0/1 2/1/6") << output;
}
