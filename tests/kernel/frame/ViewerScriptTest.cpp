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
#include <store/datafile/DataFile.h>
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
  // Without a drawing, the script itself has to open or save one.
  std::string runViewer(const std::string& script, const std::filesystem::path& drawing = {}) {
    return viewer_.run(script, drawing);
  }

  // The visibility of the notes in the first dump after marker, by note ID.
  static std::map<std::string, bool> dumpedNoteVisibility(const std::string& output,
                                                          const std::string& marker) {
    // A dump is taken to be a run of consecutive lines that each hold one JSON object. When the
    // marker is missing the map stays empty, so callers check its size before they loop over it.
    std::map<std::string, bool> visible;
    const std::size_t start = output.find(marker);
    if (start == std::string::npos)
      return visible;
    std::istringstream lines(output.substr(start + marker.size()));
    Json::Reader reader;
    bool inDump = false;
    for (std::string line; std::getline(lines, line);) {
      Json::Value object;
      // The test for the brace keeps ordinary transcript lines away from the parser.
      const bool isObject =
          line.starts_with("{") && reader.parse(line, object) && object.isObject();
      // Lines before the dump are passed over, as inDump is still false; the first other line
      // after it ends the search, so a later dump cannot overwrite these values.
      if (!isObject && inDump)
        break;
      inDump = isObject;
      if (isObject && object["class"].asString().starts_with("QXNote"))
        visible[object["id"].asString()] = object["visible"].asBool();
    }
    return visible;
  }

  // The handles of the notes of the dumps in output, by note ID.
  static std::map<std::string, std::string> dumpedNoteHandles(const std::string& output) {
    // Reads every dump in the output; if an ID occurs more than once, the last handle wins.
    std::map<std::string, std::string> handles;
    for (const Json::Value& object : DumpedObjects(output))
      if (object["class"].asString().starts_with("QXNote"))
        handles[object["id"].asString()] = object["handle"].asString();
    return handles;
  }

  // Saves a drawing of the notes, with its data file beside it, as another program could.
  void saveDrawing(const std::filesystem::path& drawing, std::vector<QXNoteBase*> notes) {
    BvDbDatabase database;
    const BvDbObjectId space = ModelSpaceOf(database);
    for (QXNoteBase* note : notes)
      AppendEntity(space, note);
    ASSERT_EQ(database.saveAs(drawing.wstring().c_str()), Bvad::eOk);
    // Keeps the settings of this process in the test's own folder.
    BvHostSettings::instance().useFile((folder_.path() / "bvviewer.ini").string());
    // SaveNotes below is given WorkingDatabase(), so the database has to be made the working one
    // first, and taken back before it is destroyed at the end of the function.
    bvdbHostApplicationServices()->setWorkingDatabase(&database);
    NoteStore store;
    // The result is kept and checked only after the working database is reset: a failing ASSERT
    // returns at once and would leave the host pointing at a destroyed database.
    const bool saved = SaveNotes(store, WorkingDatabase(), drawing.wstring()).written();
    bvdbHostApplicationServices()->setWorkingDatabase(nullptr);
    ASSERT_TRUE(saved);
  }

  // Declared before viewer_, whose initializer uses its path; members are initialized in the order
  // of their declaration.
  TemporaryFolder folder_;
  ViewerScriptRun viewer_{QXN_VIEWER_PROGRAM, QXN_MODULE_DIR, folder_.path()};
};

TEST_F(ViewerScriptTest, OpenedDrawingsGetTheEnvironmentMessagesInOrder) {
  // The drawing the viewer starts with gets its note style created. The saved plan.dwg already has
  // the style, so opening it has to report an adjustment instead.
  const std::string output = runViewer("@saveas plan.dwg\n@close\n@open plan.dwg\n");
  // The first message opens the transcript: its leading line break is left out.
  const std::size_t created = output.find(kInitialising.substr(1) + kCreatingStyle);
  ASSERT_NE(created, std::string::npos) << output;
  // Each search starts where the one before it matched, which is what proves the order of the
  // messages.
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
        // Two notes in each of three blocks get the IDs 1 to 6. They must differ, as the dumps are
        // read into maps keyed by ID and equal ones would fall together.
        note->SetID(std::to_wstring(++id));
        AppendEntity(block, note);
      }
    }
    // Must not be counted: the viewer is expected to report 6 notes, not 7.
    AppendEntity(blocks[0], new BvDbLine());
    ASSERT_EQ(database.saveAs(drawing.wstring().c_str()), Bvad::eOk);
    // The notes come back from the data file when the viewer opens the drawing.
    BvHostSettings::instance().useFile((folder_.path() / "bvviewer.ini").string());
    bvdbHostApplicationServices()->setWorkingDatabase(&database);
    NoteStore store;
    // Checked only after the working database is reset, as in saveDrawing.
    const bool saved = SaveNotes(store, WorkingDatabase(), drawing.wstring()).written();
    bvdbHostApplicationServices()->setWorkingDatabase(nullptr);
    ASSERT_TRUE(saved);
  }

  // Each dump follows its command directly, so the echoed command name can serve as the marker for
  // finding it.
  const std::string output =
      runViewer("@notes\nQXNHIDE\n@dump\n@notes\nQXNSHOW\n@dump\nQXNEDITT\n", drawing);
  // The notes in every block, and how many of them are hidden.
  const std::size_t shown = output.find("\nnotes: 6 (0 hidden)\n");
  EXPECT_NE(shown, std::string::npos) << output;
  // Searched from the first count onwards, so the hidden notes have to be reported after the shown
  // ones.
  EXPECT_NE(output.find("\nnotes: 6 (6 hidden)\n", shown), std::string::npos) << output;
  const std::map<std::string, bool> afterHide = dumpedNoteVisibility(output, "QXNHIDE\n");
  const std::map<std::string, bool> afterShow = dumpedNoteVisibility(output, "QXNSHOW\n");
  // Without the size checks the loops below would pass on an empty map.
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
    std::vector<QXNoteBase*> notes;
    int id = 0;
    for (const auto& [name, note] :
         {std::pair<std::string, QXNoteBase*>{"text", new QXNoteText()},
          std::pair<std::string, QXNoteBase*>{"leader", new QXNoteLeader()},
          std::pair<std::string, QXNoteBase*>{"line", new QXNoteLine()}}) {
      note->SetID(std::to_wstring(++id));
      // The cast gives null for the line note, which has no text to set. It accepts the leader
      // note too, whose "leader before" is expected in the dialog.
      if (auto* text = QXNoteText::cast(note))
        text->SetText(bvFromUtf8(name + " before"));
      notes.push_back(note);
    }
    saveDrawing(drawing, notes);
  }

  // Opening the drawing makes its notes anew from the data file: their handles come from a dump.
  const std::map<std::string, std::string> noteClass = {
      {"1", "text"}, {"2", "leader"}, {"3", "line"}};
  // This first run of the viewer only finds the handles; the script for the second run is built
  // from them.
  for (const auto& [id, handle] : dumpedNoteHandles(runViewer("@dump\n", drawing)))
    if (noteClass.contains(id))
      handles[noteClass.at(id)] = handle;
  ASSERT_EQ(handles.size(), 3u);

  std::string script;
  // Each note is opened twice: the first state shows the text "before", which the dialog then
  // replaces, and the second shows whether "after" reached the note.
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
  // Looks only past the echoed double-click on the line note, since the text and leader notes open
  // the same dialog before it.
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
  // The list ends at the first line that is not indented by two spaces.
  for (auto line = commandsLine + 1; line != lines.end() && line->starts_with("  "); ++line) {
    EXPECT_EQ(line->find("(group "), std::string::npos) << *line;
    if (line->starts_with("  QXN"))
      noteCommands.push_back(line->substr(2, line->find(' ', 2) - 2));
  }
  // Compared as a whole and in order, so a command added, removed or moved in the module has to be
  // changed here too.
  const std::vector<std::string> table = {"QXNZX",    "QXNJT",   "QXNSHX",   "QXNYUNX", "QXNJX",
                                          "QXNTY",    "QXNWZ",   "QXNYINX",  "QXNHIDE", "QXNSHOW",
                                          "QXNLOAD",  "QXNSAVE", "QXNEDITT", "QXNPROP", "QXNSTATUS",
                                          "QXNREPLY", "QXNLIST"};
  EXPECT_EQ(noteCommands, table) << output;
  const std::string rectangle = "  QXNJX     draws a rectangle note from two corners";
  // Once in the full list and once as the answer to "HELP qxnjx". Whole lines are compared, so the
  // padding after the name counts.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), rectangle), 2) << output;
}

TEST_F(ViewerScriptTest, ATextLongerThanTheDialogTakesIsNotOpenedAndStaysWhole) {
  // One character past the dialog's 65 536 (another program wrote it), and one at the limit.
  const std::string tooLong = std::string(65536, 'x') + "y";
  const std::string atLimit(65536, 'z');
  const std::filesystem::path drawing = folder_.path() / "long.dwg";
  {
    auto* note = new QXNoteText();
    note->SetID(L"1");
    note->SetText(bvFromUtf8(tooLong));
    auto* leader = new QXNoteLeader();
    leader->SetID(L"2");
    leader->SetText(bvFromUtf8(atLimit));
    saveDrawing(drawing, {note, leader});
  }
  std::map<std::string, std::string> handles = dumpedNoteHandles(runViewer("@dump\n", drawing));
  ASSERT_EQ(handles.size(), 2u);

  // The short note opens; a new note makes the drawing change, and its save writes every note.
  const std::string output = runViewer("@dblclick " + handles["1"] + "\n@dblclick " + handles["2"] +
                                           "\n@dialog cancel\nQXNZX\n0,0\n@click 5,5\n@esc\n"
                                           "@save\n@close\n@open long.dwg\n@dump\n",
                                       drawing);
  const std::string line = "\n주석 글자가 65536자를 넘어 여기에서 편집할 수 없습니다.\n";
  // The output holds the long texts, so a failure prints only its beginning.
  EXPECT_NE(output.find(line), std::string::npos) << output.substr(0, 2000);
  // The same position from the front and from the back means that the line occurs exactly once;
  // the check above rules out that both searches found nothing.
  EXPECT_EQ(output.find(line), output.rfind(line));
  // Only the note at the limit opened the dialog.
  const std::string opened = "[dialog 113] 내용 편집";
  EXPECT_NE(output.find(opened), std::string::npos) << output.substr(0, 2000);
  EXPECT_EQ(output.find(opened), output.rfind(opened));
  std::map<std::string, std::string> texts;
  for (const Json::Value& object : DumpedObjects(output))
    if (object.isMember("text"))
      texts[object["id"].asString()] = object["text"].asString();
  EXPECT_EQ(texts["1"].size(), tooLong.size());
  // EXPECT_TRUE on the comparison, as EXPECT_EQ would print both long texts on a failure.
  EXPECT_TRUE(texts["1"] == tooLong);
  EXPECT_TRUE(texts["2"] == atLimit);
  // The data file is read directly as well, so the check does not rest on the viewer's dump alone.
  const DocumentReadOutcome read = ReadDataDocument(DataFilePathFor(drawing.wstring()));
  ASSERT_TRUE(read);
  // The two notes written by the test and the one drawn with QXNZX.
  EXPECT_EQ(read.document.size(), 3u);
  // The text is made of plain letters, which JSON writes without escapes, so it can be searched
  // for as it is.
  EXPECT_NE(read.document.toStyledString().find(tooLong), std::string::npos);
}

}  // namespace
