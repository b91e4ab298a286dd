// Selections in the real viewer with the module loaded: notes and entities never mix, the
// first pick or the user decides, and the tips remember their check box per profile.
#include "FrameTestSupport.h"
#include "ProcessOutput.h"
#include "ViewerScriptRun.h"

#include <noteobject/QXNoteLine.h>
#include <noteobject/QXNoteText.h>

#include <drawing/WorkingDatabase.h>
#include <store/NoteStore.h>
#include <store/datafile/DataFile.h>
#include <store/save/NoteSave.h>

#include <bvad/BvDbCircle.h>
#include <bvad/BvDbHostApplicationServices.h>
#include <bvad/BvDbLine.h>
#include <bvad/BvDbText.h>
#include <bvad/BvHostSettings.h>

#include <json/reader.h>

#include <map>
#include <regex>

namespace {

// Runs the viewer program on scripted commands and checks what it prints. For each fixture test,
// SetUp builds a drawing and its data file in a temporary folder, then runs the viewer once to
// learn the handle of each object. A test then passes a script whose {name} placeholders become
// those handles, and checks either the output lines with a given prefix or the JSON objects that
// the script dumps. Runs within one test share a settings file, so a later run sees what an
// earlier one remembered. The last test runs the example tour in a folder of its own instead.
const std::string kNotesFirstTip =
    "[message] Since the first selection is an annotation object, subsequent selections will "
    "automatically filter out entity objects and select only annotation objects. [다시 표시하지 "
    "않음: ";
// Both tip texts stop just before the state of the check box, so a test appends "checked]" or
// "unchecked]" to get the whole line it compares.
const std::string kEntitiesFirstTip =
    "[message] Since the first selection is an entity object, subsequent selections will "
    "automatically filter out the annotation object and select only the entity object. [다시 "
    "표시하지 않음: ";
// Ends in a separator because the tests append the profile name and the rest of the value's path.
const std::string kTipKey = "Software\\BvViewer\\R1\\Profiles\\";

// The search resumes one character after each hit, so overlapping hits count too: "aa" is found
// twice in "aaa".
std::size_t count(const std::string& text, const std::string& part) {
  std::size_t found = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++found;
  return found;
}

// The coordinates are taken as doubles so that whole numbers are stored as reals: jsoncpp's
// equality compares the type as well as the number. The comparison has no tolerance.
Json::Value point(double x, double y, double z) {
  Json::Value value(Json::arrayValue);
  for (const double coordinate : {x, y, z})
    value.append(coordinate);
  return value;
}

// The lines of output that begin with prefix, in order.
std::vector<std::string> linesStartingWith(const std::string& output, const std::string& prefix) {
  // Unlike count(), this ignores the text when it stands in the middle of a line, and it returns
  // whole lines, so a test can compare order, number and content at once.
  std::vector<std::string> lines;
  std::istringstream text(output);
  for (std::string line; std::getline(text, line);)
    if (line.starts_with(prefix))
      lines.push_back(line);
  return lines;
}

// A drawing with three line notes (IDs 1 to 3), a picture note (4), a text note (5), a circle,
// a line and a text; its notes in the data file beside it, as the viewer loads them.
class SelectionViewerTest : public ::testing::Test {
protected:
  // The order matters: the notes are saved first, the picture note is then added to the file that
  // save wrote, and only after that does the viewer load both files and report handles.
  void SetUp() override {
    drawing_ = folder_.path() / "plan.dwg";
    {
      // The inner block ends the life of this database before the viewer opens the saved drawing.
      BvDbDatabase database;
      const BvDbObjectId space = ModelSpaceOf(database);
      // Notes 1, 2 and 3 run from (0, y) to (2, y) with y = 0, 1 and 2. The points expected after
      // a move, rotation, scaling or mirroring are worked out from these.
      const auto lineNote = [](const wchar_t* id, double y) {
        auto* note = new QXNoteLine();
        note->SetID(id);
        note->SetStartPoint({0, y, 0});
        note->SetEndPoint({2, y, 0});
        return note;
      };
      AppendEntity(space, lineNote(L"1", 0));
      AppendEntity(space, lineNote(L"2", 1));
      AppendEntity(space, lineNote(L"3", 2));
      auto* text = new QXNoteText();
      text->SetID(L"5");
      text->SetText(L"memo");
      AppendEntity(space, text);
      AppendEntity(space, new BvDbCircle({10, 10, 0}, 1.0));
      AppendEntity(space, new BvDbLine({20, 0, 0}, {21, 0, 0}));
      auto* plain = new BvDbText();
      plain->setTextString(L"plain");
      AppendEntity(space, plain);
      ASSERT_EQ(database.saveAs(drawing_.wstring().c_str()), Bvad::eOk);
      // Points this process at the settings file the viewer runs use, before the notes are saved.
      BvHostSettings::instance().useFile(viewer_.settingsFile().string());
      bvdbHostApplicationServices()->setWorkingDatabase(&database);
      NoteStore store;
      // The result is kept and asserted only after the working database is reset. ASSERT_TRUE
      // returns at once on failure, which would leave the host pointing at a database that is
      // about to be destroyed.
      const bool saved = SaveNotes(store, WorkingDatabase(), drawing_.wstring()).written();
      bvdbHostApplicationServices()->setWorkingDatabase(nullptr);
      ASSERT_TRUE(saved);
    }
    // A picture note comes with a file key, which only the data file gives it.
    const BvString dataFile = DataFilePathFor(drawing_.wstring());
    DocumentReadOutcome read = ReadDataDocument(dataFile);
    ASSERT_TRUE(read);
    Json::Value notes = std::move(read.document);
    Json::Value picture;
    ASSERT_TRUE(Json::Reader().parse(
        R"({"noteType":"QXNotePicture","localId":"4","state":0,"content":{"position":"5,5,0",)"
        R"("layoutname":"Model","content":[{"path":"a.png","comment":"photo","fileKey":"k1"}]}})",
        picture));
    // The data file's root is a JSON array with one element per note, so the picture note becomes
    // its last element.
    notes.append(picture);
    ASSERT_TRUE(WriteDataDocument(dataFile, notes));
    // The notes get their handles as the viewer loads them: ask it once.
    for (const Json::Value& object : DumpedObjects(viewer_.run("@dump\n", drawing_))) {
      if (!object.isMember("block"))
        continue;
      // Notes are keyed by their ID and entities by their class. This works only while the drawing
      // has one entity of each class; a second circle would overwrite the first.
      const std::string handle = object["handle"].asString();
      if (object.isMember("id"))
        handles_["note" + object["id"].asString()] = handle;
      else
        handles_[object["class"].asString()] = handle;
    }
    // Five notes and three entities. A note that failed to load, or two objects falling on one
    // key, would make the number smaller.
    ASSERT_EQ(handles_.size(), 8u);
  }

  // The script with each {NAME} replaced by the handle of that object: {note1} to {note5},
  // {BvDbCircle}, {BvDbLine}, {BvDbText}, and {plan} by the drawing's path; run on the drawing
  // unless told to begin with a new one.
  std::string run(const std::string& script, bool onTheDrawing = true) {
    std::string text = std::regex_replace(script, std::regex("\\{plan\\}"), drawing_.string());
    // The braces are part of the pattern, so a name is replaced only as a whole placeholder. A
    // name that is not in the map stays in the script as written.
    for (const auto& [name, handle] : handles_)
      text = std::regex_replace(text, std::regex("\\{" + name + "\\}"), handle);
    return viewer_.run(text, onTheDrawing ? drawing_ : std::filesystem::path());
  }
  // Builds the line that @selection prints for these objects, in the order given. The prefix is 11
  // characters long, so a space goes in only from the second handle on: handles 2A and 2B give
  // "selection: 2A 2B". No names give the bare prefix with its trailing space, and an unknown name
  // throws.
  std::string selection(std::initializer_list<const char*> names) {
    std::string line = "selection: ";
    for (const char* name : names)
      line += (line.size() > 11 ? " " : "") + handles_.at(name);
    return line;
  }

  // Must be declared before viewer_, whose initializer uses this folder's path.
  TemporaryFolder folder_;
  ViewerScriptRun viewer_{QXN_VIEWER_PROGRAM, QXN_MODULE_DIR, folder_.path()};
  std::filesystem::path drawing_;
  // Keys are "note1" to "note5" and the class names of the entities; values are handles as the
  // viewer dumps them.
  std::map<std::string, std::string> handles_;
};

// Two notes come first, so the circle is filtered out with a tip and the line without one. The
// empty @select clears the selection and the decision with it. The circle then comes first, so
// note 3 is dropped with the other tip, and of the last mixed pick only the line is added.
TEST_F(SelectionViewerTest, TheFirstPickDecidesAndTheTipShowsOnce) {
  const std::string output =
      run("@select {note1} {note2}\n@select {BvDbCircle}\n@select {BvDbLine}\n@selection\n"
          "@select\n"
          "@select {BvDbCircle}\n@select {note3}\n@select {note1} {BvDbLine}\n@selection\n");
  EXPECT_EQ(linesStartingWith(output, "selection:"),
            (std::vector<std::string>{selection({"note1", "note2"}),
                                      selection({"BvDbCircle", "BvDbLine"})}))
      << output;
  EXPECT_EQ(
      linesStartingWith(output, "[message] Since"),
      (std::vector<std::string>{kNotesFirstTip + "unchecked]", kEntitiesFirstTip + "unchecked]"}))
      << output;
  EXPECT_EQ(output.find("[dialog"), std::string::npos) << output;
}

// Button 1010 keeps the entity and closes with 0; button 1009 keeps the note and closes with 1.
// Escape and closing the window both give 2 and keep nothing. They also leave nothing decided,
// since the next mixed pick asks again and note 2 is accepted at the end.
TEST_F(SelectionViewerTest, AMixedFirstPickIsAnsweredInTheDialog) {
  const std::string output =
      run("@select {note1} {BvDbCircle}\n@dialog button 1010\n@selection\n@select\n"
          "@select {note1} {BvDbCircle}\n@dialog button 1009\n@selection\n@select\n"
          "@select {note1} {BvDbCircle}\n@dialog key esc\n@selection\n"
          "@select {note1} {BvDbCircle}\n@dialog close\n@selection\n"
          "@select {note2}\n@selection\n");
  EXPECT_EQ(linesStartingWith(output, "selection:"),
            (std::vector<std::string>{selection({"BvDbCircle"}), selection({"note1"}),
                                      selection({}), selection({}), selection({"note2"})}))
      << output;
  EXPECT_EQ(linesStartingWith(output, "[dialog 1012] closed"),
            (std::vector<std::string>{"[dialog 1012] closed 0", "[dialog 1012] closed 1",
                                      "[dialog 1012] closed 2", "[dialog 1012] closed 2"}))
      << output;
  EXPECT_EQ(output.find("[message]"), std::string::npos) << output;
}

// Choice 2 keeps the notes of a mixed pick and choice 1 its entities. The choice settles that one
// pick only: afterwards the line joins note 1, and note 2 joins the circle, which a decision made
// by a first pick would have prevented.
TEST_F(SelectionViewerTest, ARememberedChoiceAnswersWithoutTheDialogAndIsNotStored) {
  const std::string output =
      run("@set selectchoice 2\n@select {note1} {BvDbCircle}\n@selection\n@select {BvDbLine}\n"
          "@selection\n@select\n"
          "@set selectchoice 1\n@select {note1} {BvDbCircle}\n@selection\n@select {note2}\n"
          "@selection\n");
  EXPECT_EQ(
      linesStartingWith(output, "selection:"),
      (std::vector<std::string>{selection({"note1"}), selection({"note1", "BvDbLine"}),
                                selection({"BvDbCircle"}), selection({"BvDbCircle", "note2"})}))
      << output;
  EXPECT_EQ(output.find("[dialog"), std::string::npos) << output;
  EXPECT_EQ(output.find("[message]"), std::string::npos) << output;
}

TEST_F(SelectionViewerTest, TheTipCheckBoxLastsForTheProfileAcrossRuns) {
  // Each tip has its own value under the profile. Despite the names, 1 means that the box was
  // ticked and the tip stays off.
  const std::string noteValue = kTipKey + "Default\\General\\ShowTipDlg\\ShowDlgNote";
  const std::string entityValue = kTipKey + "Default\\General\\ShowTipDlg\\ShowDlg";
  const std::string first = run("@answer ok check\n@select {note1}\n@select {BvDbCircle}\n"
                                "@registry " +
                                noteValue + "\n@registry " + entityValue + "\n");
  EXPECT_EQ(linesStartingWith(first, "[message]"),
            std::vector<std::string>{kNotesFirstTip + "checked]"})
      << first;
  // Only the notes-first tip has been shown so far, so the other value does not exist yet.
  EXPECT_EQ(linesStartingWith(first, "registry "),
            (std::vector<std::string>{"registry " + noteValue + " = 1",
                                      "registry " + entityValue + " absent"}))
      << first;

  // The next run: the notes-first tip stays off, the entities-first tip still shows, and
  // another profile has tips of its own.
  const std::string second =
      run("@select {note1}\n@select {BvDbCircle}\n@select\n@select {BvDbCircle}\n@select {note1}\n"
          "@set profile Other\n@select\n@select {note1}\n@select {BvDbCircle}\n@registry " +
          entityValue + "\n");
  EXPECT_EQ(
      linesStartingWith(second, "[message] Since"),
      (std::vector<std::string>{kEntitiesFirstTip + "unchecked]", kNotesFirstTip + "unchecked]"}))
      << second;
  // The entities-first tip was answered with its box unticked, which writes 0 rather than leaving
  // the value absent.
  EXPECT_EQ(linesStartingWith(second, "registry "),
            std::vector<std::string>{"registry " + entityValue + " = 0"})
      << second;
}

// Three cases in one run: LIST drops the note of a mixed pick, a pick while notes are hidden keeps
// only the circle, and MOVE takes some notes but not others. In none of them does a mixed pick
// open the dialog.
TEST_F(SelectionViewerTest, HiddenNotesAndCommandsThatTakeNoNotesKeepOnlyEntities) {
  const std::string output =
      run("LIST\n@select {note1} {BvDbCircle}\n\n"
          "QXNHIDE\n@select {note1} {BvDbCircle}\n@selection\n@select\nQXNSHOW\n"
          "MOVE\n@select {note4} {note1}\n@select {BvDbLine}\n\n0,0\n5,0\n@dump\n");
  EXPECT_EQ(output.find("[dialog"), std::string::npos) << output;
  // The leading line break ties the match to the start of a line, where LIST prints the heading of
  // each object it reports.
  EXPECT_EQ(count(output, "\nQXNoteLine  Handle"), 0u) << output;
  EXPECT_EQ(count(output, "\nBvDbCircle  Handle = " + handles_["BvDbCircle"]), 1u) << output;
  EXPECT_EQ(linesStartingWith(output, "selection:"),
            std::vector<std::string>{selection({"BvDbCircle"})})
      << output;
  // MOVE takes the line note but neither the picture note nor, after a note, the line.
  std::map<std::string, Json::Value> dumped;
  for (const Json::Value& object : DumpedObjects(output))
    dumped[object["handle"].asString()] = object;
  // The move from (0, 0) to (5, 0) shifts the start of note 1 from x = 0 to x = 5. The picture
  // note at (5, 5) and the line starting at (20, 0) stay where they were built.
  EXPECT_EQ(dumped[handles_["note1"]]["startPoint"], point(5.0, 0.0, 0.0)) << output;
  EXPECT_EQ(dumped[handles_["note4"]]["position"], point(5.0, 5.0, 0.0)) << output;
  EXPECT_EQ(dumped[handles_["BvDbLine"]]["startPoint"], point(20.0, 0.0, 0.0)) << output;
}

TEST_F(SelectionViewerTest, NotesHiddenInOneDrawingStayVisibleAndSelectableInAnother) {
  // A new drawing hides its note; the drawing opened beside it keeps its notes as they were
  // until the new one, current again after the drawing closes, shows its own still hidden.
  const std::string output =
      run("QXNZX\n0,0\n@click 5,5\n@esc\nQXNHIDE\n@open {plan}\n@notes\n@select {note1}\n"
          "@selection\n@select\n@close\n@notes\n@select last\n@selection\n",
          false);
  // The first line is printed in the opened drawing with its five notes, the second after @close
  // in the new drawing with its one note.
  EXPECT_EQ(linesStartingWith(output, "notes:"),
            (std::vector<std::string>{"notes: 5 (0 hidden)", "notes: 1 (1 hidden)"}))
      << output;
  // Picking the last object of the new drawing keeps nothing, because its note is still hidden.
  EXPECT_EQ(linesStartingWith(output, "selection:"),
            (std::vector<std::string>{selection({"note1"}), "selection: "}))
      << output;
}

// Each switch is turned off before the next is tried, so the cases do not mix. With projectdrawing
// on, a mixed pick keeps the note, or the circle once the variable is 1. With projectopen on and
// the variable back at 0 it keeps the note. With mediaonly on, just the picture note stays, and a
// circle picked first is dropped without deciding anything.
TEST_F(SelectionViewerTest, ProjectAndMediaOnlyDrawingsDecideByThemselves) {
  const std::string output =
      run("@set projectdrawing on\n@select {note1} {BvDbCircle}\n@selection\n@select\n"
          "@set variable ProjectDrawingCancelSsgetRestrict 1\n@select {note1} {BvDbCircle}\n"
          "@selection\n@select\n"
          "@set projectdrawing off\n@set projectopen on\n"
          "@set variable ProjectDrawingCancelSsgetRestrict 0\n@select {note1} {BvDbCircle}\n"
          "@selection\n@select\n@set projectopen off\n"
          "@set mediaonly on\n@select {note1} {note4} {BvDbCircle}\n@selection\n@select\n"
          "@select {BvDbCircle}\n@select {note4}\n@selection\n");
  EXPECT_EQ(
      linesStartingWith(output, "selection:"),
      (std::vector<std::string>{selection({"note1"}), selection({"BvDbCircle"}),
                                selection({"note1"}), selection({"note4"}), selection({"note4"})}))
      << output;
  EXPECT_EQ(output.find("[dialog"), std::string::npos) << output;
}

// The first TQTEXT is offered notes in two picks but gives one message, and still edits the plain
// text. The second TQTEXT gives its own message, which makes two.
TEST_F(SelectionViewerTest, TqtextSaysOncePerSelectionThatNotesDoNotTakeIt) {
  const std::string output = run("TQTEXT\n@select {note5} {BvDbText}\n@select {note1}\n\nchanged\n"
                                 "TQTEXT\n@select {note5}\n\n");
  EXPECT_EQ(count(output, "[message] Annotation does not support this feature"), 2u) << output;
  EXPECT_NE(output.find("New text <plain>: changed"), std::string::npos) << output;
}

// The dump is taken after the drawing is saved, closed and opened again, so every value checked
// here has been through the files.
TEST_F(SelectionViewerTest, TransformedAndPastedNotesAndEntitiesLastASaveAndReload) {
  const std::string output = run("ROTATE\n@select {note1}\n\n0,0\n90\n"
                                 "SCALE\n@select {note2}\n\n0,0\n2\n"
                                 "MIRROR\n@select {note3}\n\n-1,-100\n-1,100\n\n"
                                 "COPYCLIP\n@select {note5}\n\nPASTECLIP\n50,50\n"
                                 "ROTATE\n@select {BvDbCircle}\n\n0,0\n90\n"
                                 "MIRROR\n@select {BvDbLine}\n\n0,-1\n0,1\nY\n"
                                 "@save\n@close\n@open plan.dwg\n@dump\n");
  // A multimap, so that two notes with the same ID would both be kept and the count below would
  // show it. A map would hide one of them.
  std::multimap<std::string, Json::Value> notes;  // by note ID
  std::map<std::string, Json::Value> entities;    // by class
  for (const Json::Value& object : DumpedObjects(output)) {
    if (!object.isMember("block"))
      continue;
    if (object.isMember("id"))
      notes.emplace(object["id"].asString(), object);
    else
      entities[object["class"].asString()] = object;
  }
  ASSERT_EQ(notes.count("1"), 1u) << output;
  // Turning (2, 0) by 90 degrees about the origin gives (0, 2). Scaling note 2 by 2 takes (0, 1)
  // to (0, 2) and (2, 1) to (4, 2).
  EXPECT_EQ(notes.find("1")->second["endPoint"], point(0, 2, 0));
  EXPECT_EQ(notes.find("2")->second["startPoint"], point(0, 2, 0));
  EXPECT_EQ(notes.find("2")->second["endPoint"], point(4, 2, 0));
  // The mirrored copy and the source (kept) both come back.
  std::vector<Json::Value> lineNoteEnds;
  for (const auto& [id, note] : notes)
    if (note["class"] == "QXNoteLine")
      lineNoteEnds.push_back(note["endPoint"]);
  // Three line notes from the fixture and the mirrored copy of note 3.
  EXPECT_EQ(lineNoteEnds.size(), 4u) << output;
  std::size_t texts = 0;
  for (const auto& [id, note] : notes)
    texts += note["class"] == "QXNoteText" ? 1 : 0;
  EXPECT_EQ(texts, 2u) << "the pasted text note comes back as a note of its own\n" << output;
  // The circle's centre turns from (10, 10) to (-10, 10). The line is mirrored about x = 0 and its
  // source erased by the answer Y, so only one line is left to be found by class.
  EXPECT_EQ(entities["BvDbCircle"]["center"], point(-10, 10, 0));
  EXPECT_EQ(entities["BvDbLine"]["startPoint"], point(-20, 0, 0));
}

// Dragging grip 1 moves the end of note 2 to (9, 9). The circle picked afterwards is still
// filtered out, so the drag has cleared neither the selection nor the decision for notes.
TEST_F(SelectionViewerTest, UnselectableNotesAreDroppedAndAGripDragKeepsTheSelection) {
  const std::string output =
      run("@set selectable {note1} off\n@select {note1} {note2}\n@selection\n"
          "@grip {note2} 1 9,9\n@select {BvDbCircle}\n@selection\n@dump\n"
          "@set selectable {note1}\n@grip {note2} 1\n@grip {note3} 0 1,1\n@set selectchoice 3\n");
  EXPECT_EQ(linesStartingWith(output, "selection:"),
            (std::vector<std::string>{selection({"note2"}), selection({"note2"})}))
      << output;
  std::map<std::string, Json::Value> dumped;
  for (const Json::Value& object : DumpedObjects(output))
    dumped[object["handle"].asString()] = object;
  EXPECT_EQ(dumped[handles_["note2"]]["endPoint"], point(9, 9, 0)) << output;
  // The last four script lines each draw one complaint: no on or off, no target point, a grip on
  // note 3, which is not selected, and a choice of 3.
  EXPECT_EQ(linesStartingWith(output, "line ").size(), 4u) << output;
}

// An unselectable note and a picture note given to MOVE are both dropped. Had either counted as a
// first pick, the entity picked next would have been filtered out with a tip. Instead the circle
// is selected, and the line moves up by 5.
TEST_F(SelectionViewerTest, APickThatKeepsNothingDecidesNothing) {
  const std::string output = run(
      "@set selectable {note1} off\n@select {note1}\n@select {BvDbCircle}\n@selection\n@select\n"
      "MOVE\n@select {note4}\n@select {BvDbLine}\n\n0,0\n0,5\n@dump\n");
  EXPECT_EQ(linesStartingWith(output, "selection:"),
            std::vector<std::string>{selection({"BvDbCircle"})})
      << output;
  EXPECT_EQ(output.find("[message]"), std::string::npos) << output;
  std::map<std::string, Json::Value> dumped;
  for (const Json::Value& object : DumpedObjects(output))
    dumped[object["handle"].asString()] = object;
  EXPECT_EQ(dumped[handles_["BvDbLine"]]["startPoint"], point(20, 5, 0)) << output;
  EXPECT_EQ(dumped[handles_["note4"]]["position"], point(5, 5, 0)) << output;
}

TEST_F(SelectionViewerTest, ClipboardCopiesLeaveAPreselectedPictureNoteOut) {
  const std::string output =
      run("@select {note4} {note1}\nCOPYCLIP\nPASTECLIP\n50,50\n"
          "@select {note4} {note2}\nCOPYBASE\n0,0\nPASTECLIP\n60,60\n@dump\n");
  // Two notes are preselected each time, yet each copy reports a single object.
  EXPECT_EQ(count(output, "\n1 object(s) copied to the clipboard."), 2u) << output;
  std::map<std::string, int> classes;
  for (const Json::Value& object : DumpedObjects(output))
    if (object.isMember("block"))
      ++classes[object["class"].asString()];
  // The dump spells this class differently from the noteType in the data file. Looking it up by
  // the other spelling would give 0.
  EXPECT_EQ(classes["QXNotePictrue"], 1) << output;
  // The three original line notes and one more from each paste.
  EXPECT_EQ(classes["QXNoteLine"], 3 + 2) << output;
}

TEST_F(SelectionViewerTest, APreselectionTheGuardEmptiedDecidesNothing) {
  // The picture note alone leaves the pick-first set as each command starts; the command's
  // own selection then takes an entity.
  const std::string output = run("@select {note4}\nMOVE\n@select {BvDbLine}\n\n0,0\n0,5\n"
                                 "@select {note4}\nROTATE\n@select {BvDbCircle}\n\n0,0\n90\n"
                                 "@dump\n");
  // A tip here would mean that the dropped picture note still counted as the first pick when the
  // entity was chosen.
  EXPECT_EQ(output.find("[message]"), std::string::npos) << output;
  std::map<std::string, Json::Value> dumped;
  for (const Json::Value& object : DumpedObjects(output))
    dumped[object["handle"].asString()] = object;
  EXPECT_EQ(dumped[handles_["BvDbLine"]]["startPoint"], point(20, 5, 0)) << output;
  EXPECT_EQ(dumped[handles_["BvDbCircle"]]["center"], point(-10, 10, 0)) << output;
  EXPECT_EQ(dumped[handles_["note4"]]["position"], point(5, 5, 0)) << output;
}

// The tour's folder given as an absolute path, or relative to the folder the tour runs in.
class SelectionExampleTest : public ::testing::TestWithParam<bool> {};

// The command changes into the temporary folder first, so the relative name "tour" and the
// absolute path lead to the same place. Error output is merged in, so the checks for complaints
// and the failure messages cover it too.
TEST_P(SelectionExampleTest, TheTourShowsTheDialogTheTipAndMoveDroppingAPictureNote) {
  const TemporaryFolder folder;
  const std::string tourFolder = GetParam() ? "tour" : (folder.path() / "tour").string();
  const std::string output = RunForOutput(
      "cd '" + folder.path().string() + "' && '" + QXN_EXAMPLES_DIR + "/selection-tour.sh' '" +
      std::filesystem::path(QXN_VIEWER_PROGRAM).parent_path().string() + "' '" + tourFolder +
      "' 2>&1");
  EXPECT_EQ(linesStartingWith(output, "[dialog 1012] closed"),
            std::vector<std::string>{"[dialog 1012] closed 1"})
      << output;
  EXPECT_EQ(linesStartingWith(output, "[message] Since"),
            std::vector<std::string>{kNotesFirstTip + "unchecked]"})
      << output;
  EXPECT_TRUE(linesStartingWith(output, "line ").empty()) << output;
  std::map<std::string, Json::Value> notes;
  for (const Json::Value& object : DumpedObjects(output))
    if (object.isMember("id"))
      notes[object["id"].asString()] = object;
  ASSERT_EQ(notes.size(), 3u) << output;
  EXPECT_EQ(notes["1"]["startPoint"], point(0, -20, 0));
  EXPECT_EQ(notes["2"]["textPosition"], point(0, 10, 0));
  EXPECT_EQ(notes["3"]["position"], point(80, 40, 0));
}

INSTANTIATE_TEST_SUITE_P(Folders, SelectionExampleTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           // GoogleTest puts this text into the test's name, so it must be unique
                           // and made only of letters, digits and underscores.
                           return info.param ? "Relative" : "Absolute";
                         });

}  // namespace
