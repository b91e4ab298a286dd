// The module in the real viewer: bvviewer loads it from the build's module folder and runs
// scripts on drawings that this test writes with the host and the note classes.
#include "FrameTestSupport.h"
#include "NoteEnvironmentMessages.h"
#include "ViewerScriptRun.h"

#include <noteobject/QXNoteLeader.h>
#include <noteobject/QXNoteLine.h>
#include <noteobject/QXNoteText.h>

#include <drawing/WorkingDatabase.h>
#include <store/NoteStore.h>
#include <store/save/NoteSave.h>

#include <bvad/BvDbHostApplicationServices.h>
#include <bvad/BvDbLine.h>
#include <bvad/BvHostSettings.h>
#include <bvad/BvUtf8.h>

#include <json/reader.h>
#include <json/value.h>

#include <algorithm>
#include <map>
#include <sstream>

namespace {

class ViewerScriptTest : public ::testing::Test {
protected:
  std::string runViewer(const std::string& script, const std::filesystem::path& drawing = {}) {
    return viewer_.run(script, drawing);
  }

  // The visibility of the notes in the first dump after marker, by note ID.
  static std::map<std::string, bool> dumpedNoteVisibility(const std::string& output,
                                                          const std::string& marker) {
    std::map<std::string, bool> visible;
    const std::size_t start = output.find(marker);
    if (start == std::string::npos)
      return visible;
    std::istringstream lines(output.substr(start + marker.size()));
    Json::Reader reader;
    bool inDump = false;
    for (std::string line; std::getline(lines, line);) {
      Json::Value object;
      const bool isObject =
          line.starts_with("{") && reader.parse(line, object) && object.isObject();
      if (!isObject && inDump)
        break;
      inDump = isObject;
      if (isObject && object["class"].asString().starts_with("QXNote"))
        visible[object["id"].asString()] = object["visible"].asBool();
    }
    return visible;
  }

  TemporaryFolder folder_;
  ViewerScriptRun viewer_{QXN_VIEWER_PROGRAM, QXN_MODULE_DIR, folder_.path()};
};

TEST_F(ViewerScriptTest, OpenedDrawingsGetTheEnvironmentMessagesInOrder) {
  const std::string output = runViewer("@saveas plan.dwg\n@close\n@open plan.dwg\n");
  // The first message opens the transcript: its leading line break is left out.
  const std::size_t created = output.find(kInitialising.substr(1) + kCreatingStyle);
  ASSERT_NE(created, std::string::npos) << output;
  const std::size_t createdEnd = output.find(kCreatingLayer + kReady, created);
  ASSERT_NE(createdEnd, std::string::npos) << output;
  const std::size_t adjusted = output.find(kInitialising + kAdjustingStyle, createdEnd);
  ASSERT_NE(adjusted, std::string::npos) << output;
  EXPECT_NE(output.find(kCreatingLayer + kReady, adjusted), std::string::npos) << output;
  EXPECT_EQ(output.find("cannot load module"), std::string::npos) << output;
}

TEST_F(ViewerScriptTest, HideAndShowTheNotesOfADrawing) {
  const std::filesystem::path drawing = folder_.path() / "notes.dwg";
  {
    BvDbDatabase database;
    BvDbObjectId blocks[] = {ModelSpaceOf(database), PaperSpaceOf(database),
                             AddNamedBlock(database, L"DOOR")};
    int id = 0;
    for (const BvDbObjectId block : blocks) {
      for (QXNoteBase* note : {static_cast<QXNoteBase*>(new QXNoteLine()),
                               static_cast<QXNoteBase*>(new QXNoteText())}) {
        note->SetID(std::to_wstring(++id));
        AppendEntity(block, note);
      }
    }
    AppendEntity(blocks[0], new BvDbLine());
    ASSERT_EQ(database.saveAs(drawing.wstring().c_str()), Bvad::eOk);
    // The notes come back from the data file when the viewer opens the drawing.
    BvHostSettings::instance().useFile((folder_.path() / "bvviewer.ini").string());
    bvdbHostApplicationServices()->setWorkingDatabase(&database);
    NoteStore store;
    const bool saved = SaveNotes(store, WorkingDatabase(), drawing.wstring()).written();
    bvdbHostApplicationServices()->setWorkingDatabase(nullptr);
    ASSERT_TRUE(saved);
  }

  const std::string output =
      runViewer("@notes\nQXNHIDE\n@dump\n@notes\nQXNSHOW\n@dump\nQXNEDITT\n", drawing);
  // The notes in every block, and how many of them are hidden.
  const std::size_t shown = output.find("\nnotes: 6 (0 hidden)\n");
  EXPECT_NE(shown, std::string::npos) << output;
  EXPECT_NE(output.find("\nnotes: 6 (6 hidden)\n", shown), std::string::npos) << output;
  const std::map<std::string, bool> afterHide = dumpedNoteVisibility(output, "QXNHIDE\n");
  const std::map<std::string, bool> afterShow = dumpedNoteVisibility(output, "QXNSHOW\n");
  ASSERT_EQ(afterHide.size(), 6u) << output;
  ASSERT_EQ(afterShow.size(), 6u) << output;
  for (const auto& [id, visible] : afterHide)
    EXPECT_FALSE(visible) << "note " << id;
  for (const auto& [id, visible] : afterShow)
    EXPECT_TRUE(visible) << "note " << id;
  EXPECT_EQ(output.find("[dialog"), std::string::npos)
      << "QXNEDITT without a note to edit shows nothing";
}

TEST_F(ViewerScriptTest, DoubleClickedTextNotesAreEditedAndLineNotesLeftAlone) {
  const std::filesystem::path drawing = folder_.path() / "texts.dwg";
  std::map<std::string, std::string> handles;
  {
    BvDbDatabase database;
    const BvDbObjectId space = ModelSpaceOf(database);
    int id = 0;
    for (const auto& [name, note] :
         {std::pair<std::string, QXNoteBase*>{"text", new QXNoteText()},
          std::pair<std::string, QXNoteBase*>{"leader", new QXNoteLeader()},
          std::pair<std::string, QXNoteBase*>{"line", new QXNoteLine()}}) {
      note->SetID(std::to_wstring(++id));
      if (auto* text = QXNoteText::cast(note))
        text->SetText(bvFromUtf8(name + " before"));
      AppendEntity(space, note);
    }
    ASSERT_EQ(database.saveAs(drawing.wstring().c_str()), Bvad::eOk);
    BvHostSettings::instance().useFile((folder_.path() / "bvviewer.ini").string());
    bvdbHostApplicationServices()->setWorkingDatabase(&database);
    NoteStore store;
    const bool saved = SaveNotes(store, WorkingDatabase(), drawing.wstring()).written();
    bvdbHostApplicationServices()->setWorkingDatabase(nullptr);
    ASSERT_TRUE(saved);
  }

  // Opening the drawing makes its notes anew from the data file: their handles come from a dump.
  const std::map<std::string, std::string> noteClass = {
      {"1", "text"}, {"2", "leader"}, {"3", "line"}};
  std::istringstream dumped(runViewer("@dump\n", drawing));
  Json::Reader reader;
  for (std::string line; std::getline(dumped, line);) {
    Json::Value object;
    if (line.starts_with("{") && reader.parse(line, object) && object.isObject() &&
        object["class"].asString().starts_with("QXNote") &&
        noteClass.contains(object["id"].asString()))
      handles[noteClass.at(object["id"].asString())] = object["handle"].asString();
  }
  ASSERT_EQ(handles.size(), 3u);

  std::string script;
  for (const char* name : {"text", "leader"})
    script += "@dblclick " + handles[name] + "\n@dialog state\n@dialog ok " + name +
              " after\n@dblclick " + handles[name] + "\n@dialog state\n@dialog cancel\n";
  script += "@dblclick " + handles["line"] + "\n@dblclick 7FFFFF\n";
  const std::string output = runViewer(script, drawing);
  for (const char* name : {"text", "leader"}) {
    EXPECT_NE(output.find("[dialog 113] state caption=\"내용 편집\" comment=\"" +
                          std::string(name) + " before\""),
              std::string::npos)
        << output;
    EXPECT_NE(output.find("[dialog 113] state caption=\"내용 편집\" comment=\"" +
                          std::string(name) + " after\""),
              std::string::npos)
        << output;
  }
  EXPECT_EQ(output.find("[dialog 113]", output.find("@dblclick " + handles["line"])),
            std::string::npos)
      << "a line note has no double-click handler\n"
      << output;
  EXPECT_NE(output.find("@dblclick: no object has the handle 7FFFFF"), std::string::npos) << output;
}

// HELP gives every command a line saying what it does: the module's lines are those it gave
// when it registered its commands, in the order of its table.
TEST_F(ViewerScriptTest, HelpDescribesEveryCommandWithTheModulesOwnLines) {
  const std::string output = runViewer("HELP\nHELP qxnjx\n");
  std::vector<std::string> lines;
  std::istringstream stream(output);
  for (std::string line; std::getline(stream, line);)
    lines.push_back(line);
  const auto commandsLine = std::find(lines.begin(), lines.end(), "Commands:");
  ASSERT_NE(commandsLine, lines.end()) << output;
  std::vector<std::string> noteCommands;
  for (auto line = commandsLine + 1; line != lines.end() && line->starts_with("  "); ++line) {
    EXPECT_EQ(line->find("(group "), std::string::npos) << *line;
    if (line->starts_with("  QXN"))
      noteCommands.push_back(line->substr(2, line->find(' ', 2) - 2));
  }
  const std::vector<std::string> table = {"QXNZX",   "QXNJT",   "QXNSHX",   "QXNYUNX", "QXNJX",
                                          "QXNTY",   "QXNWZ",   "QXNYINX",  "QXNHIDE", "QXNSHOW",
                                          "QXNLOAD", "QXNSAVE", "QXNEDITT", "QXNPROP"};
  EXPECT_EQ(noteCommands, table) << output;
  const std::string rectangle = "  QXNJX     draws a rectangle note from two corners";
  EXPECT_EQ(std::count(lines.begin(), lines.end(), rectangle), 2) << output;
}

}  // namespace
