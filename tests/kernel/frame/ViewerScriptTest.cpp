// The module in the real viewer: bvviewer loads it from the build's module folder and runs
// scripts on drawings that this test writes with the host and the note classes.
#include "FrameTestSupport.h"
#include "ProcessOutput.h"

#include <noteobject/QXNoteLine.h>
#include <noteobject/QXNoteText.h>

#include <store/NoteStore.h>

#include <bvad/BvDbHostApplicationServices.h>
#include <bvad/BvDbLine.h>
#include <bvad/BvHostSettings.h>
#include <bvad/BvUtf8.h>

#include <json/reader.h>
#include <json/value.h>

#include <cstdlib>
#include <map>
#include <sstream>

namespace {

const std::string kInitialising = "\n주석 환경 초기화중...";
const std::string kCreatingStyle = "\n주석 문자 스타일 생성중...";
const std::string kAdjustingStyle = "\n주석 파일 스타일 수정";
const std::string kCreatingLayer = "\n주석 도면층 스타일 생성";
const std::string kReady = "\n초기화는 주석 환경에서 수행됩니다.";

class ViewerScriptTest : public ::testing::Test {
protected:
  void SetUp() override {
    const std::filesystem::path runtime = folder_.path() / "runtime";
    std::filesystem::create_directory(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  }

  // Runs the viewer on script (and drawing, when given) and answers what it printed.
  std::string runViewer(const std::string& script, const std::filesystem::path& drawing = {}) {
    const std::filesystem::path scriptFile = folder_.path() / "test.bvs";
    WriteTextFile(scriptFile, script);
    std::string command = std::string(QXN_VIEWER_PROGRAM) + " --script '" + scriptFile.string() +
                          "' --module-dir '" + QXN_MODULE_DIR + "' --settings '" +
                          (folder_.path() / "bvviewer.ini").string() + "'";
    if (!drawing.empty())
      command += " '" + drawing.string() + "'";
    command += " 2>&1";
    return RunForOutput(command);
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
};

TEST_F(ViewerScriptTest, OpenedDrawingsGetTheEnvironmentMessagesInOrder) {
  const std::string output = runViewer("@saveas plan.dwg\n@close\n@open plan.dwg\n");
  const std::size_t created = output.find(kInitialising + kCreatingStyle);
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
    const bool saved = NoteStore().SaveNotes(drawing.wstring()).written();
    bvdbHostApplicationServices()->setWorkingDatabase(nullptr);
    ASSERT_TRUE(saved);
  }

  const std::string output = runViewer("QXNHIDE\n@dump\nQXNSHOW\n@dump\nQXNEDITT\n", drawing);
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

}  // namespace
