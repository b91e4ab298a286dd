// Loading a drawing's notes from its data file: placement by handle or layout name, layout
// switches, the version flag, and the mapping of every type.
#include "LoadSaveTestSupport.h"

#include <drawing/WorkingDatabase.h>
#include <store/datafile/DataFile.h>
#include <store/record/RecordChanges.h>
#include <store/record/TextEncoding.h>

#include <noteobject/NoteViewFunctions.h>
#include <noteobject/QXNoteArrow.h>
#include <noteobject/QXNoteCloudLine.h>
#include <noteobject/QXNoteEllipse.h>
#include <noteobject/QXNoteLeader.h>
#include <noteobject/QXNoteLine.h>
#include <noteobject/QXNoteRect.h>
#include <noteobject/QXNoteVoice.h>

#include <bvad/BvDbBlockTable.h>
#include <bvad/BvDbDatabaseReactor.h>
#include <bvad/BvDbHostApplicationServices.h>
#include <bvad/BvDbLayoutManager.h>
#include <bvad/BvDbOpen.h>
#include <bvad/BvEdView.h>
#include <bvad/BvHostSettings.h>

#include <string>
#include <vector>

namespace {

// Records which layout is current whenever a note is appended.
class AppendWatcher : public BvDbDatabaseReactor {
public:
  void objectAppended(const BvDbDatabase*, const BvDbObject* object) override {
    // Other objects appended during a load are passed over. The layout is asked for at this
    // moment, because it may have changed again by the time the load ends.
    if (QXNoteBase::cast(object) != nullptr)
      layouts.push_back(bvdbHostApplicationServices()->layoutManager()->findActiveLayout(true));
  }
  // Layout names in the order the notes were appended, one entry for each note.
  std::vector<BvString> layouts;
};

BvDbLayoutManager& layouts() { return *bvdbHostApplicationServices()->layoutManager(); }

class LoadNotesTest : public NoteDrawingTest {
protected:
  // Gives a block's handle in the text form that a record's spacename holds.
  std::string handleOf(BvDbObjectId block) const { return ToUtf8(block.handle().toString()); }

  // A line element placed by that handle and layout name.
  static std::string lineElement(const std::string& id, const std::string& handle,
                                 const std::string& layout) {
    // The arguments go into the JSON text unescaped, so they must not hold quotes or backslashes.
    return R"({"noteType":"QXNoteLine","localId":")" + id + R"(","content":{"spacename":")" +
           handle + R"(","layoutname":")" + layout + R"(","ptstart":"1,2,0","ptend":"3,4,0"}})";
  }

  // The owner block of every note of the drawing, in collection order.
  std::vector<BvDbObjectId> noteOwners() const {
    // The owner is worked out from the handle text in each record. A note in neither of the two
    // known blocks gives a null id, which makes a comparison fail instead of hiding the note.
    std::vector<BvDbObjectId> owners;
    for (const NoteRecord& record : drawingRecords())
      owners.push_back(record.spacename == modelSpace().handle().toString()    ? modelSpace()
                       : record.spacename == layoutSpace().handle().toString() ? layoutSpace()
                                                                               : BvDbObjectId());
    return owners;
  }
};

// One note goes to model space and one to a layout, so the load has to switch once and switch back
// at the end.
TEST_F(LoadNotesTest, NotesOfALayoutAreAppendedWithThatLayoutCurrentAndModelComesBack) {
  writeDataDocument("[" + lineElement("1", handleOf(modelSpace()), "Model") + "," +
                    lineElement("2", handleOf(layoutSpace()), "Layout1") + "]");
  AppendWatcher watcher;
  // The watcher is attached just before the load, so it sees only the notes which that load
  // appends.
  database_->addReactor(&watcher);
  ASSERT_TRUE(LoadNotes(store_, {}));
  database_->removeReactor(&watcher);
  EXPECT_EQ(watcher.layouts, (std::vector<BvString>{L"Model", L"Layout1"}));
  EXPECT_EQ(noteOwners(), (std::vector<BvDbObjectId>{modelSpace(), layoutSpace()}));
  EXPECT_EQ(layouts().findActiveLayout(true), L"Model");
  // A load must close what it opened, block and notes alike.
  EXPECT_EQ(bvdbOpenObjectCount(), 0u);
}

// Starting on Layout1, both notes are appended without a switch, yet each still lands in its own
// block: the owner does not depend on the current layout.
TEST_F(LoadNotesTest, NoLayoutSwitchWhileALayoutIsCurrent) {
  writeDataDocument("[" + lineElement("1", handleOf(modelSpace()), "Model") + "," +
                    lineElement("2", handleOf(layoutSpace()), "Layout1") + "]");
  ASSERT_EQ(layouts().setCurrentLayout(L"Layout1"), Bvad::eOk);
  AppendWatcher watcher;
  database_->addReactor(&watcher);
  ASSERT_TRUE(LoadNotes(store_, {}));
  database_->removeReactor(&watcher);
  EXPECT_EQ(watcher.layouts, (std::vector<BvString>{L"Layout1", L"Layout1"}));
  EXPECT_EQ(noteOwners(), (std::vector<BvDbObjectId>{modelSpace(), layoutSpace()}));
}

// A record whose handle and layout name disagree goes by the handle in newer drawings and by
// the layout name in drawings below version 22.
TEST_F(LoadNotesTest, PlacementOrderFollowsTheDrawingsVersion) {
  // The handle means model space and the name means Layout1, whose case is ignored. Both blocks
  // exist, so the owner shows which of the two was followed.
  const std::string disagreeing = "[" + lineElement("1", handleOf(modelSpace()), "layout1") + "]";
  struct Case {
    BvDb::BvDbDwgVersion version;
    bool byLayoutName;
  };
  // Versions 20 and 22 stand on either side of the limit: 20 still goes by the name and puts the
  // note on the layout, 22 goes by the handle and puts it in model space.
  const Case cases[] = {{BvDb::kDwgVersion18, true},
                        {BvDb::kDwgVersion20, true},
                        {BvDb::kDwgVersion22, false},
                        {BvDb::kDwgVersion26, false}};
  for (const Case& c : cases) {
    database_->setOriginalFileVersion(c.version);
    writeDataDocument(disagreeing);
    ASSERT_TRUE(LoadNotes(store_, {}));
    // Exactly one owner is expected in each round, so a load must also clear away the note left by
    // the round before.
    EXPECT_EQ(noteOwners(),
              std::vector<BvDbObjectId>{c.byLayoutName ? layoutSpace() : modelSpace()})
        << c.version;
  }
}

TEST_F(LoadNotesTest, AGoneBlockFallsBackToTheLayoutNameOrDropsTheNote) {
  // No block has the handle FFFFF. Note 1 is saved by its layout name, matched without regard to
  // case; note 2 names no existing layout and note 3 names nothing, so both are dropped.
  writeDataDocument("[" + lineElement("1", "FFFFF", "LAYOUT1") + "," +
                    lineElement("2", "FFFFF", "Nowhere") + "," + lineElement("3", "", "") + "]");
  ASSERT_TRUE(LoadNotes(store_, {}));
  EXPECT_EQ(noteOwners(), std::vector<BvDbObjectId>{layoutSpace()});
  EXPECT_EQ(bvdbOpenObjectCount(), 0u);
  // The dropped notes are still the file's: a save keeps their elements as they are.
  const Json::Value before = dataDocument();
  EXPECT_FALSE(SaveNotes(store_, WorkingDatabase(), {})) << "nothing changed";
  EXPECT_EQ(dataDocument(), before);
}

TEST_F(LoadNotesTest, DeletedRecordsAndUnknownTypesNeverBecomeNotes) {
  // Element 1 is marked deleted by state 3, element 2 has no type and element 3 has an unknown
  // one. Only the last is complete, and it must load in spite of the ones before it.
  writeDataDocument(R"([{"noteType":"QXNoteLine","localId":"1","state":3},{"localId":"2"},)"
                    R"({"noteType":"QXNoteFoo","localId":"3"},)" +
                    lineElement("4", handleOf(modelSpace()), "Model") + "]");
  ASSERT_TRUE(LoadNotes(store_, {}));
  const std::vector<NoteRecord> records = drawingRecords();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].localId, L"4");
}

TEST_F(LoadNotesTest, NewerVersionFlagIsSetAndCleared) {
  const std::string handle = handleOf(modelSpace());
  // A noteVersion of 2 raises the flag but does not stop the load.
  writeDataDocument(
      R"([{"noteType":"QXNoteLine","localId":"1","noteVersion":2,"content":{"spacename":")" +
      handle + R"("}}])");
  LoadOutcome outcome = LoadNotes(store_, {});
  ASSERT_TRUE(outcome);
  EXPECT_TRUE(outcome.newerVersionFound);
  // This element has no noteVersion. The same store is used again, so the flag must describe the
  // latest load and not linger from the first.
  writeDataDocument("[" + lineElement("1", handle, "Model") + "]");
  outcome = LoadNotes(store_, {});
  ASSERT_TRUE(outcome);
  EXPECT_FALSE(outcome.newerVersionFound);
}

TEST_F(LoadNotesTest, AMissingDataFileLeavesTheDrawingWithoutNotes) {
  // The drawing starts with a note, so the empty result below shows that a failed load still
  // removes the notes that were there.
  addNote(modelSpace(), L"5", std::make_unique<QXNoteLine>());
  EXPECT_FALSE(LoadNotes(store_, {}));
  EXPECT_TRUE(drawingRecords().empty());
}

// Some values in the file are not taken as they stand: the load puts its own in their place.
TEST_F(LoadNotesTest, FileOnlyValuesAreReplacedOnTheWayIn) {
  // The user coordinate system is turned by 0.5 during the load, a value that appears nowhere in
  // the file.
  BvEdView::current().setUcs(BvGePoint3d(), 0.5);
  const std::string handle = handleOf(modelSpace());
  writeDataDocument(R"([{"noteType":"QXNoteArrow","localId":"1","content":{"spacename":")" +
                    handle +
                    R"("}},)"
                    R"({"noteType":"QXNoteLeader","localId":"2","content":{"spacename":")" +
                    handle +
                    R"(","rotation":1.2,"ptstart":"5,6,0"}},)"
                    R"({"noteType":"QXNoteVoice","localId":"3","content":{"spacename":")" +
                    handle + R"(","content":[{"second":12.9,"path":"v.amr","fileKey":"k"}]}}])");
  ASSERT_TRUE(LoadNotes(store_, {}));
  // Turned back before the records are taken, so the 0.5 expected below must have been fixed
  // during the load.
  BvEdView::current().setUcs(BvGePoint3d(), 0.0);
  const std::vector<NoteRecord> records = drawingRecords();
  ASSERT_EQ(records.size(), 3u);
  // The arrow element names no size, so this value is supplied on the way in.
  EXPECT_EQ(records[0].arrowsize, 22.5);
  EXPECT_DOUBLE_EQ(records[1].rotation, 0.5) << "UcsToWcs(0.0), whatever the file says";
  EXPECT_EQ(records[1].ptstart, BvGePoint3d(5, 6, 0));
  // The seconds are cut and not rounded: 12.9 becomes 12.
  EXPECT_EQ(records[2].media().seconds[0], 12.0);
  // The name v.amr gets the note folder in front and the extension .wav.
  EXPECT_EQ(records[2].media().localPaths[0], GetNoteFolder() + L"v.wav");
}

// The linetype of each note follows its own record, however many notes share a name.
TEST_F(LoadNotesTest, EveryNoteTakesTheLinetypeItsRecordNames) {
  // Repeated names test the answers kept from earlier notes, for a known linetype and for an
  // unknown one. The lower-case name must resolve to the same linetype as the usual spelling.
  const char* names[] = {"Continuous", "ByBlock", "Continuous", "continuous", "NoSuch",
                         "NoSuch",     ""};
  std::string elements;
  int id = 0;
  for (const char* name : names) {
    // The id is raised before use, so the elements are numbered from 1 to 7 in the order of the
    // names.
    elements += std::string(elements.empty() ? "" : ",") +
                R"({"noteType":"QXNoteLine","localId":")" + std::to_string(++id) +
                R"(","content":{"layoutname":"Model","linetype":")" + name + R"("}})";
  }
  writeDataDocument("[" + elements + "]");
  ASSERT_TRUE(LoadNotes(store_, {}));
  const std::vector<NoteRecord> records = drawingRecords();
  ASSERT_EQ(records.size(), 7u);
  // The last element has an empty linetype, so its note shows what a note keeps when nothing is
  // applied. That is also the expected value for the two unknown names.
  const BvString unnamed = records[6].style.linetype;
  const BvString expected[] = {L"Continuous", L"ByBlock", L"Continuous",
                               L"Continuous", unnamed,    unnamed};
  // The seventh record is the reference itself and is not compared.
  for (std::size_t i = 0; i < 6; ++i)
    EXPECT_EQ(records[i].style.linetype, expected[i]) << names[i] << " at " << i;
  // If a note's own linetype were Continuous, the checks above could not tell a found name from
  // one that fell back.
  EXPECT_NE(unnamed, L"Continuous");
}

// Every drawn type comes back from a save and a load with the properties it was saved with.
TEST_F(LoadNotesTest, DrawnNotesRoundTripThroughTheDataFile) {
  // Takes ownership of the note and hands it back as a base pointer, ready for addNote, with the
  // same style and user id on each type.
  auto styled = [](std::unique_ptr<QXNoteBase> note) {
    note->SetTextColorIndex(3);
    note->setColorIndex(5);
    note->SetHatchColorIndex(7);
    note->SetLineWeight(2.5);
    note->SetDrawBackgroud(true);
    note->SetUserID(99);
    return note;
  };
  auto arrow = std::make_unique<QXNoteArrow>();
  arrow->SetStartPoint(BvGePoint3d(1, 2, 0));
  arrow->SetEndPoint(BvGePoint3d(3, 4, 0));
  addNote(modelSpace(), L"1", styled(std::move(arrow)));
  auto ellipse = std::make_unique<QXNoteEllipse>();
  ellipse->SetPoint(BvGePoint3d(0, 0, 0), BvGePoint3d(8, 4, 0));
  ellipse->SetRotation(0.25);
  addNote(layoutSpace(), L"2", styled(std::move(ellipse)));
  auto cloud = std::make_unique<QXNoteCloudLine>();
  // Three points and the closed flag check that a point list of free length keeps its order and
  // its shape.
  BvArray<BvGePoint3d> points;
  points.append(BvGePoint3d(0, 0, 0));
  points.append(BvGePoint3d(5, 1, 0));
  points.append(BvGePoint3d(2, 7, 0));
  cloud->SetPointList(points);
  cloud->SetClosed(true);
  addNote(modelSpace(), L"3", styled(std::move(cloud)));
  auto text = std::make_unique<QXNoteText>();
  // The line break and the Korean letters must survive the encoding and the JSON escaping.
  text->SetText(L"검토 메모\r\n둘째 줄");
  text->SetTextPosition(BvGePoint3d(9, 9, 0));
  text->SetRotation(0.1);
  text->SetTextSize(5.0);
  addNote(layoutSpace(), L"4", styled(std::move(text)));
  const std::vector<NoteRecord> before = drawingRecords();

  // The drawing holds notes that no data file has yet, so this save must report a write.
  ASSERT_TRUE(SaveNotes(store_, WorkingDatabase(), {}));
  ASSERT_TRUE(LoadNotes(store_, {}));
  const std::vector<NoteRecord> after = drawingRecords();
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t i = 0; i < before.size(); ++i) {
    EXPECT_TRUE(RecordsEqual(before[i], after[i])) << i;
    // The user id and the owner are checked on their own, so the test does not depend on
    // RecordsEqual covering them.
    EXPECT_EQ(after[i].userId, 99);
    EXPECT_EQ(after[i].spacename, before[i].spacename);
  }
  EXPECT_FALSE(SaveNotes(store_, WorkingDatabase(), {}))
      << "a load followed by a save changes nothing";
}

}  // namespace
