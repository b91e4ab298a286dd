// A data file that is there but cannot be read: the load says why, a save asks before it keeps
// a file of another note service secret aside, and names the copy it kept.
#include "ViewerStoreTest.h"

#include "ProcessOutput.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>

namespace {

using ViewerUnreadableNotesTest = ViewerStoreTest;

const std::string kNotes =
    R"([{"noteType":"QXNoteLine","localId":"1","content":{"layoutname":"Model","ptend":"1,0,0"}}])";
const std::string kUnreadableLine = "\n주석 데이터 파일을 읽을 수 없습니다: ";
const std::string kOtherSecret = "다른 주석 서비스 비밀 값으로 인코딩되었거나 손상되었습니다";

// The data file of the test's drawing, encoded with a secret of another settings file.
void writeWithAnotherSecret(const std::string& folder, const std::string& dataFile) {
  WriteBytes(folder + "other.ini", "[NoteService]\nSecret=another user's secret\n");
  WriteBytes(folder + "notes.json", kNotes);
  std::filesystem::create_directories(std::filesystem::path(dataFile).parent_path());
  RunForOutput(std::string(QXNOTE_PROGRAM) + " --settings '" + folder + "other.ini' encode '" +
               folder + "notes.json' '" + dataFile + "' 2>&1");
}

// The names in the note folder of copies kept aside.
std::vector<std::string> keptAside(const std::string& noteFolder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(noteFolder)) {
    if (entry.path().filename().string().starts_with("note.b.unreadable-"))
      names.push_back(entry.path().string());
  }
  return names;
}

TEST_F(ViewerUnreadableNotesTest, TheLoadSaysWhyTheDataFileCannotBeRead) {
  const std::string noteFolder = noteFolderOf(drawingPath());
  const struct {
    const char* name;
    std::function<void()> make;
    std::string reason;  // empty: no line
  } cases[] = {
      {"no data file", [] {}, ""},
      {"another secret", [&] { writeWithAnotherSecret(folder_.path(), dataFile()); }, kOtherSecret},
      {"too short", [&] { WriteBytes(dataFile(), "abc"); },
       "인코딩된 데이터 파일로는 너무 짧습니다"},
      {"legacy file that is no JSON", [&] { WriteBytes(noteFolder + "note.a", "[{"); },
       "올바른 JSON이 아닙니다"},
      {"a folder", [&] { std::filesystem::create_directory(dataFile()); }, "Is a directory"},
      {"a socket",
       [&] {
         const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         const std::string path = dataFile();
         ASSERT_LT(path.size(), sizeof address.sun_path);
         path.copy(address.sun_path, path.size());
         ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
         close(fd);
       },
       "데이터 파일 자리에 일반 파일이 아닌 것이 있습니다"},
  };
  for (const auto& c : cases) {
    std::filesystem::remove_all(noteFolder);
    std::filesystem::create_directories(noteFolder);
    c.make();
    const std::string output = runViewer("@open " + drawingPath() + "\n");
    const std::string expected =
        kNotLoadedLine + (c.reason.empty() ? "" : kUnreadableLine + c.reason);
    EXPECT_NE(output.find(expected), std::string::npos) << c.name << ":\n" << output;
    EXPECT_EQ(CountOf(output, kUnreadableLine), c.reason.empty() ? 0u : 1u) << c.name;
  }
}

// A note drawn and saved over a file of another secret: No keeps the file and fails the notes
// save with the reason; Yes keeps it aside, names the copy and writes the new file.
TEST_F(ViewerUnreadableNotesTest, ASaveAsksBeforeKeepingAnotherSecretsFileAside) {
  const std::string noteFolder = noteFolderOf(drawingPath());
  writeWithAnotherSecret(folder_.path(), dataFile());
  const std::string original = ReadBytes(dataFile());
  const std::string draw = "@open " + drawingPath() + "\nQXNZX\n100,10\n@click 300,300\n@esc\n";
  const std::string question = "주석 데이터 파일을 읽을 수 없습니다: " + kOtherSecret +
                               ". 이 파일을 따로 보관하고 현재 주석을 저장하시겠습니까?";

  // The note is erased after the save, so that closing has nothing to save.
  std::string output = runViewer(draw + "@answer no\n@save\n@select last\nERASE\n");
  EXPECT_EQ(CountOf(output, question), 1u) << output;
  EXPECT_NE(output.find("-> No"), std::string::npos) << output;
  EXPECT_NE(
      output.find("\n주석 데이터를 저장하지 못했습니다: 주석 데이터 파일을 읽을 수 없습니다: " +
                  kOtherSecret),
      std::string::npos)
      << output;
  EXPECT_EQ(ReadBytes(dataFile()), original) << "No leaves the file as it is";
  EXPECT_TRUE(keptAside(noteFolder).empty());

  output = runViewer(draw + "@answer yes\n@save\n");
  const std::vector<std::string> kept = keptAside(noteFolder);
  ASSERT_EQ(kept.size(), 1u) << output;
  EXPECT_EQ(ReadBytes(kept[0]), original);
  EXPECT_EQ(
      CountOf(output, "\n읽을 수 없는 주석 데이터 파일을 " + kept[0] + "(으)로 보관했습니다."), 1u)
      << output;
  ASSERT_EQ(dataDocument().size(), 1u) << output;
  EXPECT_EQ(dataDocument()[0u]["content"]["ptstart"].asString(), "100.0000,10.0000,0.0000");
}

// A file that is no encoded data file at all is kept aside without a question, and named.
TEST_F(ViewerUnreadableNotesTest, AFileThatIsNoEncodedDataFileIsKeptAsideWithoutAsking) {
  std::filesystem::create_directories(noteFolderOf(drawingPath()));
  WriteBytes(dataFile(), "abc");
  const std::string output =
      runViewer("@open " + drawingPath() + "\nQXNZX\n100,10\n@click 300,300\n@esc\n@save\n");
  EXPECT_EQ(output.find("[message"), std::string::npos) << output;
  const std::vector<std::string> kept = keptAside(noteFolderOf(drawingPath()));
  ASSERT_EQ(kept.size(), 1u) << output;
  EXPECT_EQ(ReadBytes(kept[0]), "abc");
  EXPECT_EQ(
      CountOf(output, "\n읽을 수 없는 주석 데이터 파일을 " + kept[0] + "(으)로 보관했습니다."), 1u)
      << output;
}

}  // namespace
