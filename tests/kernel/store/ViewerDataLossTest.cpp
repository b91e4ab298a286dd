// Nothing a user or another program put in a data file is lost by loading and saving in the
// real viewer: each case opens, changes and saves a drawing the way a user would.
#include "ViewerStoreTest.h"

#include <store/record/TextEncoding.h>

#include <drawing/AppendNewObject.h>
#include <drawing/NoteCollection.h>
#include <noteobject/NoteLayer.h>

#include <bvad/BvDbDatabase.h>
#include <bvad/BvDbLayerTable.h>
#include <bvad/BvDbOpen.h>

#include <json/reader.h>
#include <json/writer.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>

#include <filesystem>
#include <sstream>
#include <vector>

namespace {

using ViewerDataLossTest = ViewerStoreTest;

// The notes of each "@dump" in output, in the order the dump lists them. A dump lists the
// symbol table records first, then the entities.
std::vector<std::vector<Json::Value>> dumpedNotes(const std::string& output) {
  // Each line is judged by itself. A dump begins at an object line that follows other text, or at
  // a table record that follows an entity, which separates two dumps printed back to back. For the
  // lines record, entity, record, entity the result has two dumps. A dump without notes still gets
  // its empty entry, so the number of entries is the number of dumps.
  std::vector<std::vector<Json::Value>> dumps;
  std::istringstream lines(output);
  Json::Reader reader;
  bool inDump = false;
  bool afterEntity = false;
  for (std::string line; std::getline(lines, line);) {
    Json::Value object;
    // The tests of the line run from left to right: text that does not begin with a brace never
    // reaches the parser, and members are asked for only once the value is known to be an object.
    const bool isObject = line.starts_with("{") && reader.parse(line, object) && object.isObject();
    const bool isRecord = isObject && object.isMember("table");
    if (isObject && (!inDump || (isRecord && afterEntity)))
      dumps.emplace_back();
    inDump = isObject;
    afterEntity = isObject && !isRecord;
    // There is a last dump to add to here, because inDump starts as false and so the first object
    // line has already opened one.
    if (isObject && object["class"].asString().starts_with("QXNote"))
      dumps.back().push_back(object);
  }
  return dumps;
}

// The "id" of every note of a dump, in order.
std::vector<std::string> idsOf(const std::vector<Json::Value>& notes) {
  // IDs are kept as text, so a numeric ID and a local ID compare in the same way, and a number
  // beyond the int range needs no conversion.
  std::vector<std::string> ids;
  for (const Json::Value& note : notes)
    ids.push_back(note["id"].asString());
  return ids;
}

// A line note element in model space, with its own end point.
std::string line(const std::string& id, int endX, const std::string& extra = "") {
  // The text in extra goes in as it is before "content", so it must bring its own closing comma,
  // as in "noteVersion":5, with the comma included. No "ptstart" is written: a test that finds one
  // in the file knows that a save put it there.
  return R"({"noteType":"QXNoteLine","localId":")" + id + R"(",)" + extra +
         R"("content":{"layoutname":"Model","linetype":"Continuous","ptend":")" +
         std::to_string(endX) + R"(,0,0"}})";
}

TEST_F(ViewerDataLossTest, MediaFileNamesWithTwoPointsInsideGetTheirLocalFile) {
  // The first path only contains two points within a longer name, while the second consists of
  // nothing else. Only the second may be refused, so a plain search for ".." in the name would
  // fail this test.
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

// A download under one of these names would replace the notes, their lock, the record of their
// drawing or a file the store keeps beside them.
TEST_F(ViewerDataLossTest, MediaNamedLikeTheStoresOwnFilesGetNoLocalFile) {
  // The last three names only resemble the store's own: one shares a beginning, one an ending, and
  // one adds another extension to "note.b". They must keep their local file, so the check cannot
  // be a loose match on part of the name.
  const struct {
    const char* stored;
    bool local;
  } cases[] = {{"note.a", false},
               {"note.b", false},
               {"note.lock", false},
               {"note.b.tmp4711-0", false},
               {"note.a.unreadable-20261222T153000Z", false},
               {"note.b.unreadable-20261222T153000Z-1", false},
               {"note.lock.part-Ab12Yz", false},
               {"drawing.json", false},
               {"drawing.json.tmp4711-0", false},
               {"note.bak", true},
               {"my.note.b", true},
               {"note.b.png", true}};
  std::string elements;
  // The comma goes before each entry but the first, which keeps the list valid JSON.
  for (const auto& c : cases)
    elements += std::string(elements.empty() ? "" : ",") + R"({"path":")" + c.stored +
                R"(","fileKey":"k"})";
  writeDataFile(
      R"([{"noteType":"QXNotePicture","localId":"5","content":{"layoutname":"Model","position":"1,1,0",)"
      R"("content":[)" +
      elements + "]}}]");
  const std::vector<std::vector<Json::Value>> dumps =
      dumpedNotes(runViewer("@open " + drawingPath() + "\n@dump\n"));
  ASSERT_EQ(dumps.size(), 1u);
  ASSERT_EQ(dumps[0].size(), 1u);
  const Json::Value& files = dumps[0][0]["files"];
  ASSERT_EQ(files.size(), std::size(cases));
  // A refused name leaves an empty string in its place instead of dropping out, so the index in
  // "files" still matches the index in cases.
  for (Json::ArrayIndex i = 0; i < files.size(); ++i)
    EXPECT_EQ(files[i].asString(),
              cases[i].local ? noteFolderOf(drawingPath()) + cases[i].stored : std::string())
        << cases[i].stored;
}

}  // namespace

namespace {

TEST_F(ViewerDataLossTest, SavesKeepTheNotesInTheirOrderAndARepeatedSaveWritesNothing) {
  writeDataFile("[" + line("1", 1) + "," + line("2", 2) + "," + line("3", 3) + "]");
  // One dump is taken before the first save and one after each of the three saves, which makes the
  // four expected below. The move changes the last note, so only the element with index 2 may get
  // a new state.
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
  // The element was written without a "state", and JsonCpp reads a missing member as 0, so this
  // also holds when the save adds none.
  EXPECT_EQ(document[0u]["state"].asInt(), 0) << "unchanged notes are left alone";
}

// A copy of a note has its ID: the original element must keep matching the original note.
TEST_F(ViewerDataLossTest, ASaveWithNothingChangedAfterASaveLeavesTheFileAsItIs) {
  writeDataFile("[" + line("1", 1) + "," + line("2", 2) + "]");
  ViewerSession viewer(settingsFile(), folder_.path());
  viewer.send("@open " + drawingPath());
  // The "@notes save" at the end serves as a marker: its answer is awaited before the file is
  // read, so the reading does not run ahead of the "@save" before it.
  viewer.send("@select last\nCOPY\n0,0\n0,7\n@save\n@notes save");
  ASSERT_TRUE(viewer.waitFor("notes save:"));
  const std::string afterFirst = ReadBytes(dataFile());
  viewer.send("@save\n@save\n@notes save");
  ASSERT_TRUE(viewer.waitFor("notes save:"));
  EXPECT_EQ(ReadBytes(dataFile()), afterFirst) << "the encoded file is not rewritten";
  viewer.finish();
  const Json::Value document = dataDocument();
  ASSERT_EQ(document.size(), 3u);
  // The original and its copy share the ID "2". Had the copy been matched with the original's
  // element, that element would have received the copy's start point, and this member would exist.
  EXPECT_FALSE(document[1u]["content"].isMember("ptstart"))
      << "the original element is left as it is";
  // The note has no stored start point, and the copy from 0,0 to 0,7 puts its start at y = 7.
  EXPECT_EQ(document[2u]["content"]["ptstart"].asString(), "0.0000,7.0000,0.0000");
}

TEST_F(ViewerDataLossTest, OpeningADrawingInAThreeDimensionalViewShowsNoStaleVersionNotice) {
  // Only this second drawing gets a data file here, with note version 5 against a module version
  // set to 1. That gives the one notice expected; a second would mean that opening the other
  // drawing in the 3D view repeated the earlier result.
  const std::string newer = folder_.path() + "newer.dwg";
  std::filesystem::copy_file(drawingPath(), newer);
  writeDataFileFor(newer, "[" + line("1", 1, R"("noteVersion":5,)") + "]");
  const std::string output = runViewer("@set notemodule-version 1\n@open " + newer +
                                       "\n@set view 3d\n@open " + drawingPath() + "\n");
  EXPECT_EQ(CountOf(output, "[message 버전 알림] 현재 CAD뷰어 버전이 낮아"), 1u) << output;
}

}  // namespace

namespace {

// Saves that find no notes in the drawing because no load ran, or the load failed, keep the
// file's notes.
TEST_F(ViewerDataLossTest, ASaveAfterALoadThatDidNotRunOrFailedKeepsTheFilesNotes) {
  const std::string notes = "[" + line("1", 1) + "," + line("2", 2) + "]";
  // The first two scripts open the drawing in the 3D view, and only the first goes back to 2D
  // before saving. The third makes the load command run while the viewer service is off and saves
  // once it is on again.
  const std::string scripts[] = {
      "@set view 3d\n@open " + drawingPath() + "\n@set view 2d\nQXNSAVE\n@save\n",
      "@set view 3d\n@open " + drawingPath() + "\nQXNSAVE\n@notes save\n",
      "@open " + drawingPath() +
          "\n@set viewerservice off\nQXNLOAD\n@set viewerservice on\n"
          "QXNSAVE\n@save\n",
  };
  for (const std::string& script : scripts) {
    // Written anew for each script, so that no script starts from what the one before it saved.
    writeDataFile(notes);
    const std::string output = runViewer(script);
    const Json::Value document = dataDocument();
    ASSERT_EQ(document.size(), 2u) << output;
    // State 3 marks a deleted note. A drawing without notes must not be taken for one whose user
    // erased them all, which would mark or drop both elements.
    for (const Json::Value& element : document)
      EXPECT_NE(element["state"].asInt(), 3) << script << output;
  }
}

TEST_F(ViewerDataLossTest, ANoteTheLoadCouldNotPlaceSurvivesTheNextSave) {
  // The first element names a layout "Gone" that the test does not create, so only the second note
  // appears in the dump. The move of that second note gives the save something to write; without
  // it the first element would be kept merely because nothing was written.
  writeDataFile(R"([{"noteType":"QXNoteLine","localId":"1","content":{"spacename":"FFFF",)"
                R"("layoutname":"Gone","ptend":"1,0,0"}},)" +
                line("2", 2) + "]");
  const std::string output =
      runViewer("@open " + drawingPath() + "\n@select last\nMOVE\n0,0\n0,1\n@save\n@dump\n");
  ASSERT_EQ(dumpedNotes(output).at(0).size(), 1u) << output;
  const Json::Value document = dataDocument();
  ASSERT_EQ(document.size(), 2u);
  EXPECT_FALSE(document[0u].isMember("state")) << "the element is left as it was";
  EXPECT_EQ(document[1u]["state"].asInt(), 2);
}

// Two viewers have the drawing open; one moves a note, the other copies one, and both save.
// Meanwhile another program adds a note to the file.
TEST_F(ViewerDataLossTest, TwoViewersAndAnotherProgramKeepEachOthersChanges) {
  writeDataFile("[" + line("1", 1) + "," + line("2", 2) + "]");
  ViewerSession first(settingsFile(), folder_.path());
  ViewerSession second(settingsFile(), folder_.path());
  // Both loads have to be over before the file changes, so that both viewers start from notes 1
  // and 2 and neither has seen note 9.
  for (ViewerSession* viewer : {&first, &second}) {
    viewer->send("@open " + drawingPath() + "\n@notes load");
    ASSERT_TRUE(viewer->waitFor("notes load:"));
  }
  Json::Value document = dataDocument();
  Json::Value added;
  ASSERT_TRUE(Json::Reader().parse(line("9", 9), added));
  document.append(added);
  writeDataFile(Json::FastWriter().write(document));

  // The saves run strictly one after another, each awaited. The first viewer's move has to go into
  // a file that has gained note 9, and the second viewer's copy into one that also holds the move.
  first.send("@select last\nMOVE\n0,0\n0,5\n@save\n@notes save");
  ASSERT_TRUE(first.waitFor("notes save:"));
  second.send("@select last\nCOPY\n0,0\n0,7\n@save\n@notes save");
  ASSERT_TRUE(second.waitFor("notes save:"));
  // The first viewer saves once more without a new change. It does not know the second viewer's
  // copy, and must not remove it for that reason.
  first.send("@save\n@notes save");
  ASSERT_TRUE(first.waitFor("notes save:"));
  first.finish();
  second.finish();

  document = dataDocument();
  ASSERT_EQ(document.size(), 4u) << Json::FastWriter().write(document);
  EXPECT_EQ(document[1u]["content"]["ptstart"].asString(), "0.0000,5.0000,0.0000")
      << "the first viewer's move";
  EXPECT_EQ(document[2u]["localId"].asString(), "9") << "the other program's note";
  EXPECT_EQ(document[3u]["localId"].asString(), "2");
  // The copy starts from the note as the second viewer loaded it, at y = 0, so it lies at 7. With
  // the first viewer's move of 5 mixed in, it would be 12.
  EXPECT_EQ(document[3u]["content"]["ptstart"].asString(), "0.0000,7.0000,0.0000")
      << "the second viewer's copy";
}

// An element without a note type never takes a note's match: saving finds nothing to write, and
// QXNSAVE says the file is up to date.
TEST_F(ViewerDataLossTest, AnElementWithoutATypeIsNeverMatchedWithANote) {
  // Both elements have the local ID "1", and the one without a type comes first, so a match by ID
  // alone would pick the wrong one. Both already have state 1, so a correct match leaves nothing
  // to update.
  writeDataFile(R"([{"localId":"1","state":1},)" + line("1", 1, R"("state":1,)") + "]");
  const std::string before = ReadBytes(dataFile());
  const std::string output = runViewer("@open " + drawingPath() + "\nQXNSAVE\n@save\n");
  EXPECT_EQ(CountOf(output, kSavingLine + kSavedLine), 1u) << output;
  EXPECT_EQ(ReadBytes(dataFile()), before);
}

TEST_F(ViewerDataLossTest, IdsBeyondTheIntegerRangeAreReadAndKept) {
  // 3000000000 is above 2147483647, the largest 32-bit signed integer, but still fits an unsigned
  // one. The element also has the local ID "1", and the dump is expected to show the numeric ID
  // instead.
  writeDataFile("[" + line("1", 1, R"("id":3000000000,)") + "," + line("2", 2) + "]");
  const std::string output =
      runViewer("@open " + drawingPath() + "\n@dump\n@select last\nMOVE\n0,0\n0,1\n@save\n");
  EXPECT_EQ(CountOf(output, kLoadingLine + kLoadedLine), 1u) << output;
  ASSERT_EQ(dumpedNotes(output).at(0).size(), 2u) << output;
  EXPECT_EQ(idsOf(dumpedNotes(output)[0])[0], "3000000000");
  const Json::Value document = dataDocument();
  ASSERT_EQ(document.size(), 2u);
  EXPECT_EQ(document[0u]["id"].asUInt64(), 3000000000u);
  // The move of the other note shows that the file really was rewritten, so the large ID has
  // survived a save and not just a load.
  EXPECT_EQ(document[1u]["state"].asInt(), 2);
}

TEST_F(ViewerDataLossTest, ASaveWaitsForAnotherSavesLockAndThenFailsWithItsLine) {
  writeDataFile("[" + line("1", 1) + "]");
  // The lock is taken before the viewer starts. O_CLOEXEC matters for that: a program started
  // later would otherwise inherit the descriptor, and a flock lasts until every copy of its
  // descriptor is closed.
  const int lock =
      open((noteFolderOf(drawingPath()) + "note.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  ASSERT_GE(lock, 0);
  ASSERT_EQ(flock(lock, LOCK_EX), 0);
  const std::string before = ReadBytes(dataFile());
  ViewerSession viewer(settingsFile(), folder_.path());
  viewer.send("@open " + drawingPath() + "\n@select last\nMOVE\n0,0\n0,1");
  ASSERT_TRUE(viewer.waitFor(kLoadedLine));
  // The clock starts before the command is sent, so the measured time covers the whole wait, which
  // must be at least ten seconds.
  const auto start = std::chrono::steady_clock::now();
  viewer.send("QXNSAVE");
  const std::string busyLine =
      "\n주석 데이터를 저장하지 못했습니다: 다른 곳에서 같은 주석 데이터 파일을 저장하고 있습니다";
  ASSERT_TRUE(viewer.waitFor(kSavingLine + kNotSavedLine + busyLine));
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  EXPECT_EQ(ReadBytes(dataFile()), before);
  // Closing the only descriptor releases the lock. It has to come before finish, whose save at
  // close needs the lock and is what writes the moved note.
  close(lock);
  viewer.finish();  // closing the drawing saves it, now that the lock is free
  EXPECT_EQ(dataDocument()[0u]["state"].asInt(), 2);
}

}  // namespace

namespace {

// An element with a member of the wrong type is skipped, reported, and kept by saves exactly.
TEST_F(ViewerDataLossTest, AnElementThatCannotBeReadIsSkippedReportedAndKept) {
  // The end point is a number where a string belongs.
  const std::string wrongPoint =
      R"({"noteType":"QXNoteLine","localId":"1","content":{"layoutname":"Model","ptend":5}})";
  // The point list is a string where a list belongs. With a good element between the two bad ones,
  // the test also shows that skipping one does not stop the reading of those after it.
  const std::string stringList =
      R"({"noteType":"QXNoteCloudLine","localId":"3","content":{"layoutname":"Model","ptlist":"1,1"}})";
  writeDataFile("[" + wrongPoint + "," + line("2", 2) + "," + stringList + "]");
  const std::string output =
      runViewer("@open " + drawingPath() + "\n@dump\n@select last\nMOVE\n0,0\n0,1\n@save\n");
  EXPECT_EQ(
      CountOf(output, kLoadingLine + kLoadedLine + "\n주석 데이터 2개를 읽지 못해 건너뛰었습니다."),
      1u)
      << output;
  ASSERT_EQ(dumpedNotes(output).at(0).size(), 1u) << output;
  const Json::Value document = dataDocument();
  ASSERT_EQ(document.size(), 3u);
  // Whole parsed elements are compared, so a member added by the save, such as a state, would fail
  // the test as much as a changed one.
  Json::Value expected;
  ASSERT_TRUE(Json::Reader().parse(wrongPoint, expected));
  EXPECT_EQ(document[0u], expected) << "not looked at: no member added";
  ASSERT_TRUE(Json::Reader().parse(stringList, expected));
  EXPECT_EQ(document[2u], expected);
  EXPECT_EQ(document[1u]["state"].asInt(), 2);
}

}  // namespace

namespace {

// A drawing whose note layer is locked: its notes cannot be erased without unlocking it.
TEST_F(ViewerDataLossTest, ALockedNoteLayerDoesNotDoubleTheNotesAtSaveAndReopen) {
  {
    // The drawing file is prepared in a block of its own, so that the database and its open
    // objects are gone before a viewer opens the file.
    BvDbDatabase drawing;
    BvDbObjectPointer<BvDbLayerTable> table(drawing.layerTableId(), BvDb::kForWrite);
    ASSERT_TRUE(table);
    auto layer = std::make_unique<BvDbLayerTableRecord>();
    layer->setName(kQXNoteLayerName);
    layer->setIsLocked(true);
    ASSERT_TRUE(AppendNewObject(layer, [&](BvDbLayerTableRecord* r) { return table->add(r); }));
    // The table was opened for writing, and is closed here so that the new layer is complete in
    // the database before it is saved.
    table.close();
    ASSERT_EQ(drawing.saveAs(FromUtf8(drawingPath()).c_str()), Bvad::eOk);
  }
  writeDataFile("[" + line("1", 1) + "," + line("2", 2) + "," + line("3", 3) + "]");
  // The notes are loaded twice after the save: once by opening the drawing again and once by
  // QXNLOAD. If the locked layer kept old notes from being erased, a dump would list six notes
  // instead of three.
  const std::string output = runViewer("@open " + drawingPath() + "\n@save\n@close\n@open " +
                                       drawingPath() + "\n@dump\nQXNLOAD\n@dump\n");
  const std::vector<std::vector<Json::Value>> dumps = dumpedNotes(output);
  ASSERT_EQ(dumps.size(), 2u) << output;
  for (const std::vector<Json::Value>& dump : dumps)
    EXPECT_EQ(idsOf(dump), (std::vector<std::string>{"1", "2", "3"})) << output;
  BvDbDatabase saved(false);
  ASSERT_EQ(saved.readDwgFile(FromUtf8(drawingPath()).c_str()), Bvad::eOk);
  // The notes belong in the data file alone. Any left in the drawing file would be there beside
  // the loaded ones at the next opening.
  EXPECT_EQ(CollectNotes(&saved).length(), 0) << "the drawing file holds no notes";
  BvDbObjectPointer<BvDbLayerTable> layers(saved.layerTableId(), BvDb::kForRead);
  ASSERT_TRUE(layers);
  BvDbObjectId layerId;
  ASSERT_EQ(layers->getAt(kQXNoteLayerName, layerId), Bvad::eOk);
  BvDbObjectPointer<BvDbLayerTableRecord> layer(layerId, BvDb::kForRead);
  ASSERT_TRUE(layer);
  EXPECT_TRUE(layer->isLocked()) << "the layer is locked again";
}

}  // namespace

namespace {

// Save As writes the media notes into a new data file: they keep their stored files, and the
// local copies go along, so that the new drawing shows them without a download.
TEST_F(ViewerDataLossTest, SaveAsKeepsThePictureVoiceAndVideoNotes) {
  // The three kinds differ in what they store: the voice note has a length, and the video also a
  // cover with a key of its own. The inner "content" lists are compared whole further down, so the
  // loss of any of these members is noticed.
  const std::string media =
      R"([{"noteType":"QXNotePicture","localId":"1","content":{"layoutname":"Model","position":"1,1,0",)"
      R"("content":[{"path":"a.png","comment":"door","fileKey":"k1"}]}},)"
      R"({"noteType":"QXNoteVoice","localId":"2","content":{"layoutname":"Model","position":"2,2,0",)"
      R"("content":[{"path":"v.amr","second":4.0,"fileKey":"k2"}]}},)"
      R"({"noteType":"QXNoteVideo","localId":"3","content":{"layoutname":"Model","position":"3,3,0",)"
      R"("content":[{"path":"c.mp4","comment":"walk","coverPath":"c.jpg","coverKey":"k4",)"
      R"("fileKey":"k3","second":9.0}]}}])";
  writeDataFile(media);
  // Local copies exist for the picture and the voice note only. The voice note's stored path is
  // "v.amr" while its local copy is "v.wav", so copying by the stored name alone would miss it.
  WriteBytes(noteFolderOf(drawingPath()) + "a.png", "picture bytes");
  WriteBytes(noteFolderOf(drawingPath()) + "v.wav", "voice bytes");
  const std::string copy = folder_.path() + "copy.dwg";
  // The copy is opened and saved again at the end, so the checks cover both what Save As wrote and
  // what the next save of the new drawing made of it.
  const std::string output = runViewer("@open " + drawingPath() + "\n@saveas " + copy +
                                       "\n@close\n@open " + copy + "\n@dump\n@save\n");
  const std::vector<std::vector<Json::Value>> dumps = dumpedNotes(output);
  ASSERT_EQ(dumps.size(), 1u) << output;
  EXPECT_EQ(idsOf(dumps[0]), (std::vector<std::string>{"1", "2", "3"})) << output;

  Json::Value original;
  ASSERT_TRUE(Json::Reader().parse(media, original));
  const Json::Value copied = dataDocumentOf(copy);
  ASSERT_EQ(copied.size(), 3u);
  for (Json::ArrayIndex i = 0; i < 3; ++i) {
    EXPECT_EQ(copied[i]["content"]["content"], original[i]["content"]["content"]) << i;
    // A save that failed to match the copied notes with their elements could mark them as deleted,
    // which is state 3.
    EXPECT_NE(copied[i]["state"].asInt(), 3) << i;
  }
  EXPECT_EQ(ReadBytes(noteFolderOf(copy) + "a.png"), "picture bytes");
  EXPECT_EQ(ReadBytes(noteFolderOf(copy) + "v.wav"), "voice bytes");
}

}  // namespace

namespace {

// Two viewers create a note each: both take the next ID, and the later save renames its own.
TEST_F(ViewerDataLossTest, NotesTwoViewersCreatedWithOneIdBothSurvive) {
  writeDataFile("[" + line("1", 1) + "," + line("2", 2) + "]");
  ViewerSession first(settingsFile(), folder_.path());
  ViewerSession second(settingsFile(), folder_.path());
  for (ViewerSession* viewer : {&first, &second}) {
    viewer->send("@open " + drawingPath() + "\n@notes load");
    ASSERT_TRUE(viewer->waitFor("notes load:"));
  }
  int x = 0;
  for (ViewerSession* viewer : {&first, &second}) {
    // The start points tell the two new notes apart in the file: x is 100 for the first viewer and
    // 200 for the second.
    x += 100;
    viewer->send("QXNZX\n" + std::to_string(x) + ",10\n@click 300,300\n@esc\n@save\n@notes save");
    ASSERT_TRUE(viewer->waitFor("notes save:"));
  }
  second.send("@dump\n@notes save");
  // Here "failed" is the answer when there is nothing to write. The second viewer's renamed note
  // must already count as saved, or this command would write it again.
  ASSERT_TRUE(second.waitFor("notes save: failed"));
  const std::string secondOutput = second.finish();
  first.send("@notes save");
  ASSERT_TRUE(first.waitFor("notes save: failed")) << "the first viewer has nothing to write";
  first.finish();

  const Json::Value document = dataDocument();
  ASSERT_EQ(document.size(), 4u) << Json::FastWriter().write(document);
  EXPECT_EQ(document[2u]["localId"].asString(), "3");
  EXPECT_EQ(document[2u]["content"]["ptstart"].asString(), "100.0000,10.0000,0.0000");
  EXPECT_EQ(document[3u]["localId"].asString(), "4") << "a fresh ID above both";
  EXPECT_EQ(document[3u]["content"]["ptstart"].asString(), "200.0000,10.0000,0.0000");
  const std::vector<std::vector<Json::Value>> dumps = dumpedNotes(secondOutput);
  ASSERT_FALSE(dumps.empty()) << secondOutput;
  // The last dump comes from the second viewer, whose own note changed from 3 to 4. The first
  // viewer's note 3 is in the file but is not shown here, as this viewer loaded before it existed.
  EXPECT_EQ(idsOf(dumps.back()), (std::vector<std::string>{"1", "2", "4"}))
      << "the note carries its new ID";
}

}  // namespace

namespace {

// How many processes other than this one have the file at path open.
int openElsewhere(const std::string& path) {
  std::error_code error;
  // The links under /proc name the resolved path of an open file, so the path to look for is
  // resolved in the same way before they are compared.
  const std::filesystem::path target = std::filesystem::canonical(path, error);
  const std::string self = std::to_string(getpid());
  int processes = 0;
  for (const auto& process : std::filesystem::directory_iterator("/proc", error)) {
    // Processes by number; "self" and "thread-self" are this one.
    const std::string name = process.path().filename().string();
    if (name == self || name.find_first_not_of("0123456789") != std::string::npos)
      continue;
    std::error_code unreadable;
    // With an error code, a folder that may not be read gives an empty range instead of an
    // exception, so that process is simply not counted.
    for (const auto& fd : std::filesystem::directory_iterator(process.path() / "fd", unreadable)) {
      std::error_code gone;
      if (std::filesystem::read_symlink(fd.path(), gone) == target) {
        ++processes;
        // A process counts once, however many descriptors it has on the file.
        break;
      }
    }
  }
  return processes;
}

// Two viewers save a drawing whose notes are still in the legacy "note.a" at once: both wait
// for the lock this test holds, then take it one after the other. The first writes "note.b" and
// deletes "note.a"; the second must merge with that "note.b", whichever of the two comes first.
TEST_F(ViewerDataLossTest, TwoSavesOfALegacyDrawingThatWaitedForTheLockKeepBothChanges) {
  const std::string noteFolder = noteFolderOf(drawingPath());
  std::filesystem::create_directories(noteFolder);
  // The notes are written to "note.a" directly, without the helper for the data file, because the
  // test needs a folder that has no "note.b" yet.
  WriteBytes(noteFolder + "note.a", "[" + line("1", 1) + "," + line("2", 2) + "]");
  ViewerSession first(settingsFile(), folder_.path());
  ViewerSession second(settingsFile(), folder_.path());
  for (ViewerSession* viewer : {&first, &second}) {
    viewer->send("@open " + drawingPath() + "\n@notes load");
    ASSERT_TRUE(viewer->waitFor("notes load: succeeded"));
  }
  const std::string lockPath = noteFolder + "note.lock";
  // This lock is held before either viewer is told to save, so both saves have to stop at it and
  // neither can finish before the other has started.
  const int lock = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  ASSERT_GE(lock, 0);
  ASSERT_EQ(flock(lock, LOCK_EX), 0);
  first.send("@select last\nMOVE\n0,0\n0,1\n@save");
  second.send("QXNZX\n100,10\n@click 300,300\n@esc\n@save");
  // The limit of eight seconds stays below the ten that a save waits for the lock at the least, as
  // an earlier test checks. The lock is therefore free again before the first save would give up.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(8);
  while (openElsewhere(lockPath) < 2 && std::chrono::steady_clock::now() < deadline)
    usleep(20000);
  // This process also has the lock file open, but openElsewhere leaves it out, so the two are the
  // viewers.
  ASSERT_EQ(openElsewhere(lockPath), 2) << "both saves wait for the lock";
  close(lock);
  std::string output;
  for (ViewerSession* viewer : {&first, &second}) {
    viewer->send("@notes save");
    ASSERT_TRUE(viewer->waitFor("notes save:"));
    output += viewer->finish();
  }
  EXPECT_EQ(CountOf(output, "주석 데이터를 저장하지 못했습니다"), 0u) << output;

  const Json::Value document = dataDocument();
  // Two old notes and one new one make three, whichever save came first: the move changes the
  // element at index 1 in place, and the new note goes to the end.
  ASSERT_EQ(document.size(), 3u) << Json::FastWriter().write(document);
  EXPECT_EQ(document[1u]["content"]["ptstart"].asString(), "0.0000,1.0000,0.0000")
      << "the first viewer's move";
  EXPECT_EQ(document[2u]["content"]["ptstart"].asString(), "100.0000,10.0000,0.0000")
      << "the second viewer's new note";
  EXPECT_FALSE(std::filesystem::exists(noteFolder + "note.a"));
}

}  // namespace

namespace {

// Viewer A erases a note and saves; viewer B, which never touched it, saves twice, the second
// time with a note of its own: the erased note stays out of the file, though B still shows it.
TEST_F(ViewerDataLossTest, ANoteErasedInOneViewerStaysDeletedWhenAnotherSavesTwice) {
  writeDataFile("[" + line("1", 1) + "," + line("2", 2) + "]");
  ViewerSession first(settingsFile(), folder_.path());
  ViewerSession second(settingsFile(), folder_.path());
  for (ViewerSession* viewer : {&first, &second}) {
    viewer->send("@open " + drawingPath() + "\n@notes load");
    ASSERT_TRUE(viewer->waitFor("notes load:"));
  }
  first.send("@select last\nERASE\n@save\n@notes save");
  ASSERT_TRUE(first.waitFor("notes save:"));
  first.finish();
  // Each element is shown as its local ID, a slash and its state. A missing state gives an empty
  // string, so an untouched element reads "1/" and a newly created one "3/1".
  const auto ids = [this] {
    std::vector<std::string> found;
    for (const Json::Value& element : dataDocument())
      found.push_back(element["localId"].asString() + "/" + element["state"].asString());
    return found;
  };
  // The erased note's element has left the file altogether, so the other viewer finds no mark of
  // the deletion, just a note it loaded that is no longer there.
  ASSERT_EQ(ids(), (std::vector<std::string>{"1/"}));

  second.send("@save\n@notes save");
  ASSERT_TRUE(second.waitFor("notes save:"));
  EXPECT_EQ(ids(), (std::vector<std::string>{"1/"})) << "the first save of the other viewer";
  // The new note gives this save something to write. That is the harder case: the file is
  // rewritten while the viewer still holds note 2, which must not go back in.
  second.send("QXNZX\n100,10\n@click 300,300\n@esc\n@save\n@notes\n@notes save");
  // The three are notes 1 and 2 from the load and the new note 3.
  ASSERT_TRUE(second.waitFor("notes: 3 (0 hidden)")) << "the erased note is still shown";
  ASSERT_TRUE(second.waitFor("notes save:"));
  second.finish();
  EXPECT_EQ(ids(), (std::vector<std::string>{"1/", "3/1"})) << "and its second save";
}

}  // namespace
