// The module in the real viewer: notes load when a titled drawing opens, QXNLOAD and QXNSAVE
// print their lines, a save leaves the drawing file without notes, and the note service's
// callbacks are the store's.
#include "ProcessOutput.h"
#include "StoreTestSupport.h"

#include <store/NoteStore.h>

#include <drawing/NoteCollection.h>

#include <bvad/BvDbDatabase.h>
#include <bvad/BvHostSettings.h>

#include <filesystem>

namespace {

const std::string kLoading =
    "\n로컬 주석 데이터를 읽고 주석 객체를 생성하는 중입니다. 잠시만 기다려 주십시오…";
const std::string kLoaded = "\n도면 주석 객체가 성공적으로 새로고침 되었습니다.";
const std::string kNotLoaded = "\n도면 주석 객체는 새로고침 되지 않습니다.";
const std::string kSaving = "\n로컬 주석 데이터를 저장하는 중입니다. 잠시만 기다려 주십시오…";
const std::string kSaved = "\n주석 데이터 파일이 성공적으로 업데이트 되었습니다.";
const std::string kNotSaved = "\n주석 데이터 파일을 업데이트하지 못했습니다.";
const std::string kVersionNotice = "[message 버전 알림] 현재 CAD뷰어 버전이 낮아";

std::size_t count(const std::string& text, const std::string& part) {
  std::size_t found = 0;
  for (std::size_t at = text.find(part); at != std::string::npos;
       at = text.find(part, at + part.size()))
    ++found;
  return found;
}

class ViewerRoundTripTest : public StoreTest {
protected:
  void SetUp() override {
    StoreTest::SetUp();
    const std::string runtime = folder_.path() + "runtime";
    std::filesystem::create_directory(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    // An empty drawing with its data file beside it.
    BvDbDatabase drawing;
    ASSERT_EQ(drawing.saveAs(NoteStore::FromUtf8(drawingPath()).c_str()), Bvad::eOk);
  }

  std::string drawingPath() const { return folder_.path() + "plan.dwg"; }
  std::string dataFile() const {
    return NoteStore::ToUtf8(NoteStore::DataFilePathFor(NoteStore::FromUtf8(drawingPath())));
  }

  // Runs the viewer with the test's settings on script and answers what it printed.
  std::string runViewer(const std::string& script) {
    const std::string scriptFile = folder_.path() + "test.bvs";
    WriteBytes(scriptFile, script);
    const std::string command = std::string(QXN_VIEWER_PROGRAM) + " --script '" + scriptFile +
                                "' --module-dir '" + QXN_MODULE_DIR + "' --settings '" +
                                folder_.path() + "settings.ini' 2>&1";
    return RunForOutput(command);
  }
};

constexpr char kTwoLines[] =
    R"([{"noteType":"QXNoteLine","localId":"1","state":0,"content":{"layoutname":"Model","linetype":"Continuous","ptend":"5,5,0"}},)"
    R"({"noteType":"QXNoteLine","localId":"2","state":0,"noteVersion":@VERSION@,"content":{"layoutname":"Layout1","linetype":"Continuous"}}])";

std::string twoLines(int secondVersion) {
  std::string text = kTwoLines;
  text.replace(text.find("@VERSION@"), 9, std::to_string(secondVersion));
  return text;
}

TEST_F(ViewerRoundTripTest, OpeningLoadsTheNotesAndTheCommandsPrintTheirLines) {
  WriteEncodedFile(dataFile(), twoLines(1));
  const std::string output = runViewer("@open " + drawingPath() +
                                       "\nQXNSAVE\n@select last\nMOVE\n0,0\n3,0\nQXNSAVE\n"
                                       "QXNLOAD\n@notes save\n@notes load\n");
  EXPECT_EQ(count(output, kLoading + kLoaded), 2u)
      << output;  // the open and QXNLOAD; the callback prints nothing
  EXPECT_EQ(count(output, kSaving + kNotSaved), 1u) << "nothing changed yet\n" << output;
  EXPECT_EQ(count(output, kSaving + kSaved), 1u) << output;
  EXPECT_NE(output.find("notes save: failed"), std::string::npos)
      << "nothing changed since QXNSAVE";
  EXPECT_NE(output.find("notes load: succeeded"), std::string::npos);
  EXPECT_EQ(count(output, kVersionNotice), 0u);

  Json::Value root;
  ASSERT_TRUE(NoteStore::ReadDataDocument(NoteStore::FromUtf8(dataFile()), root));
  ASSERT_EQ(root.size(), 2u);
  EXPECT_EQ(root[0u]["state"].asInt(), 2) << "the last note of model space moved";
  EXPECT_EQ(root[0u]["content"]["ptend"].asString(), "8.0000,5.0000,0.0000");
  EXPECT_EQ(root[1u]["state"].asInt(), 0);
}

TEST_F(ViewerRoundTripTest, NotesOfANewerVersionShowTheNoticeOnceAtOpening) {
  BvHostSettings::instance().setValue("NoteModule/Version", "1");
  WriteEncodedFile(dataFile(), twoLines(5));
  const std::string output = runViewer("@open " + drawingPath() + "\nQXNLOAD\n");
  EXPECT_EQ(count(output, kLoading + kLoaded), 2u) << output;
  EXPECT_EQ(count(output, kVersionNotice), 1u) << "QXNLOAD alone shows no notice\n" << output;
}

TEST_F(ViewerRoundTripTest, UntitledDrawingLoadsNothingAndAMissingFileFailsTheLoad) {
  std::string output = runViewer("QXNLOAD\n");
  EXPECT_EQ(count(output, kLoading), 1u) << "only the command loads: the new drawing has no name\n"
                                         << output;
  EXPECT_EQ(count(output, kNotLoaded), 1u) << output;
  output = runViewer("@open " + drawingPath() + "\n");
  EXPECT_EQ(count(output, kLoading + kNotLoaded), 1u) << "no data file yet\n" << output;
}

TEST_F(ViewerRoundTripTest, SavingLeavesTheDrawingFileWithoutNotesAndTheDrawingWithThem) {
  WriteEncodedFile(dataFile(), twoLines(1));
  const std::string copy = folder_.path() + "copy.dwg";
  const std::string output =
      runViewer("@open " + drawingPath() + "\n@saveas " + copy + "\n@dump\n");
  EXPECT_EQ(count(output, "\"class\":\"QXNoteLine\""), 2u) << "the notes are back after the save\n"
                                                           << output;
  BvDbDatabase saved(false);
  ASSERT_EQ(saved.readDwgFile(NoteStore::FromUtf8(copy).c_str()), Bvad::eOk);
  EXPECT_EQ(CollectNotes(&saved).length(), 0);
  Json::Value root;
  ASSERT_TRUE(
      NoteStore::ReadDataDocument(NoteStore::DataFilePathFor(NoteStore::FromUtf8(copy)), root));
  ASSERT_EQ(root.size(), 2u) << "the new name's data file holds every note as added";
  EXPECT_EQ(root[1u]["state"].asInt(), 1);
}

}  // namespace
