// The module in the real viewer: notes load when a titled drawing opens, QXNLOAD and QXNSAVE
// print their lines, a save leaves the drawing file without notes, and the note service's
// callbacks are the store's.
#include "ViewerStoreTest.h"

#include <store/datafile/DataFile.h>
#include <store/record/TextEncoding.h>

#include <drawing/NoteCollection.h>

#include <bvad/BvDbDatabase.h>
#include <bvad/BvHostSettings.h>

namespace {

// Holds only the beginning of the notice, so counting it doesn't depend on the text that follows.
const std::string kVersionNotice = "[message 버전 알림] 현재 CAD뷰어 버전이 낮아";

using ViewerRoundTripTest = ViewerStoreTest;

// One note in Model and one in Layout1, both with state 0. Only the second carries a version, as a
// placeholder that twoLines fills in.
constexpr char kTwoLines[] =
    R"([{"noteType":"QXNoteLine","localId":"1","state":0,"content":{"layoutname":"Model","linetype":"Continuous","ptend":"5,5,0"}},)"
    R"({"noteType":"QXNoteLine","localId":"2","state":0,"noteVersion":@VERSION@,"content":{"layoutname":"Layout1","linetype":"Continuous"}}])";

std::string twoLines(int secondVersion) {
  std::string text = kTwoLines;
  // The 9 is the length of "@VERSION@". The number goes in without quotes, so the JSON holds an
  // integer: twoLines(5) yields "noteVersion":5.
  text.replace(text.find("@VERSION@"), 9, std::to_string(secondVersion));
  return text;
}

TEST_F(ViewerRoundTripTest, OpeningLoadsTheNotesAndTheCommandsPrintTheirLines) {
  writeDataFile(twoLines(1));
  // The first QXNSAVE runs before any change and the second after a move by 3,0. The two "@notes"
  // lines come last, so "notes save" finds the move already written.
  const std::string output = runViewer("@open " + drawingPath() +
                                       "\nQXNSAVE\n@select last\nMOVE\n0,0\n3,0\nQXNSAVE\n"
                                       "QXNLOAD\n@notes save\n@notes load\n");
  // Searching for both lines joined also requires that nothing is printed between them.
  EXPECT_EQ(CountOf(output, kLoadingLine + kLoadedLine), 2u)
      << output;  // the open and QXNLOAD; the callback prints nothing
  // Nothing changed before the first QXNSAVE: the file already holds the notes, a success too.
  EXPECT_EQ(CountOf(output, kSavingLine + kSavedLine), 2u) << output;
  EXPECT_EQ(CountOf(output, kNotSavedLine), 0u) << output;
  EXPECT_NE(output.find("notes save: failed"), std::string::npos)
      << "nothing changed since QXNSAVE";
  EXPECT_NE(output.find("notes load: succeeded"), std::string::npos);
  EXPECT_EQ(CountOf(output, kVersionNotice), 0u);

  // Reads the file itself, since the printed lines alone would not show what was written.
  DocumentReadOutcome read = ReadDataDocument(FromUtf8(dataFile()));
  ASSERT_TRUE(read);
  Json::Value root = std::move(read.document);
  ASSERT_EQ(root.size(), 2u);
  EXPECT_EQ(root[0u]["state"].asInt(), 2) << "the last note of model space moved";
  // The move from 0,0 to 3,0 turns the ptend "5,5,0" into 8,5,0, written with four decimals. The
  // Layout1 note was not selected and keeps state 0.
  EXPECT_EQ(root[0u]["content"]["ptend"].asString(), "8.0000,5.0000,0.0000");
  EXPECT_EQ(root[1u]["state"].asInt(), 0);
}

TEST_F(ViewerRoundTripTest, NotesOfANewerVersionShowTheNoticeOnceAtOpening) {
  // Must be set before the viewer starts. The second note's version 5 is then above this 1, while
  // the first note has no version at all.
  BvHostSettings::instance().setValue("NoteModule/Version", "1");
  writeDataFile(twoLines(5));
  const std::string output = runViewer("@open " + drawingPath() + "\nQXNLOAD\n");
  EXPECT_EQ(CountOf(output, kLoadingLine + kLoadedLine), 2u) << output;
  EXPECT_EQ(CountOf(output, kVersionNotice), 1u) << "QXNLOAD alone shows no notice\n" << output;
}

TEST_F(ViewerRoundTripTest, UntitledDrawingLoadsNothingAndAMissingFileFailsTheLoad) {
  // Without an "@open" line the viewer stays on its new drawing, so the single loading line can
  // only come from QXNLOAD.
  std::string output = runViewer("QXNLOAD\n");
  EXPECT_EQ(CountOf(output, kLoadingLine), 1u)
      << "only the command loads: the new drawing has no name\n"
      << output;
  EXPECT_EQ(CountOf(output, kNotLoadedLine), 1u) << output;
  // SetUp wrote this drawing, but the test wrote no data file for it, so the load triggered by
  // opening starts and then fails.
  output = runViewer("@open " + drawingPath() + "\n");
  EXPECT_EQ(CountOf(output, kLoadingLine + kNotLoadedLine), 1u) << "no data file yet\n" << output;
}

TEST_F(ViewerRoundTripTest, SavingLeavesTheDrawingFileWithoutNotesAndTheDrawingWithThem) {
  writeDataFile(twoLines(1));
  const std::string copy = folder_.path() + "copy.dwg";
  const std::string output =
      runViewer("@open " + drawingPath() + "\n@saveas " + copy + "\n@dump\n");
  // "@dump" runs after "@saveas", so it shows the drawing as the save left it in the viewer.
  EXPECT_EQ(CountOf(output, "\"class\":\"QXNoteLine\""), 2u)
      << "the notes are back after the save\n"
      << output;
  BvDbDatabase saved(false);
  // Must stop the test on failure: a database that was not read could also hold no notes, and the
  // count of 0 below would prove nothing.
  ASSERT_EQ(saved.readDwgFile(FromUtf8(copy).c_str()), Bvad::eOk);
  EXPECT_EQ(CollectNotes(&saved).length(), 0);
  DocumentReadOutcome read = ReadDataDocument(DataFilePathFor(FromUtf8(copy)));
  ASSERT_TRUE(read);
  Json::Value root = std::move(read.document);
  ASSERT_EQ(root.size(), 2u) << "the new name's data file holds every note as added";
  // The source records had state 0. Under the new name the same note is written with state 1.
  EXPECT_EQ(root[1u]["state"].asInt(), 1);
}

// Points typed relative to the last one reach the saved notes: a script line "@100,50" is input,
// not a directive, and "100<30" a polar point.
TEST_F(ViewerRoundTripTest, TypedRelativeAndPolarPointsReachTheSavedNotes) {
  // Draws three notes, each ended by "@esc", and saves under the test's drawing path so that
  // dataFile() finds their records. The last point, "10<90", has no "@" and is therefore measured
  // from the origin, not from -5,-5.
  const std::string output = runViewer("QXNJX\n10,20\n@100,50\n@esc\nQXNZX\n5,5\n@100<30\n@esc\n"
                                       "QXNZX\n-5,-5\n10<90\n@esc\n@saveas " +
                                       drawingPath() + "\n");
  EXPECT_EQ(output.find("unknown directive"), std::string::npos) << output;
  EXPECT_EQ(output.find("Invalid point."), std::string::npos) << output;
  DocumentReadOutcome read = ReadDataDocument(FromUtf8(dataFile()));
  ASSERT_TRUE(read) << output;
  const Json::Value& root = read.document;
  // Also keeps the loop below within expected, which has three entries while the loop runs to
  // root.size().
  ASSERT_EQ(root.size(), 3u) << output;
  // Start and end of each note in drawing order. The first ends at 10+100, 20+50 = 110,70. The
  // second ends at 5+100·cos 30°, 5+100·sin 30° = 91.6025,55. The third ends at distance 10 and
  // angle 90° from the origin, which is 0,10.
  const std::pair<const char*, const char*> expected[] = {
      {"10.0000,20.0000,0.0000", "110.0000,70.0000,0.0000"},
      {"5.0000,5.0000,0.0000", "91.6025,55.0000,0.0000"},
      {"-5.0000,-5.0000,0.0000", "0.0000,10.0000,0.0000"},
  };
  for (Json::ArrayIndex index = 0; index < root.size(); ++index) {
    EXPECT_EQ(root[index]["content"]["ptstart"].asString(), expected[index].first) << index;
    EXPECT_EQ(root[index]["content"]["ptend"].asString(), expected[index].second) << index;
  }
}

}  // namespace
