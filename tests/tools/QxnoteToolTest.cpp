// The qxnote tool on good and bad data files, run as its own process.

#include <bvad/BvHostSettings.h>

#include <TemporaryFolder.h>

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

struct RunResult {
  int status = -1;
  std::string out;
  std::string err;
};

std::string readFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

void writeFile(const std::string& path, const std::string& bytes) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

class QxnoteToolTest : public ::testing::Test {
protected:
  void SetUp() override {
    settings_ = path("settings.ini");
    BvHostSettings::instance().useFile(settings_);
    BvHostSettings::instance().setValue("NoteService/Secret", "tool test secret");
  }
  std::string path(const std::string& name) const { return (folder_.path() / name).string(); }

  // Runs qxnote with the test's settings file before the given arguments.
  RunResult run(const std::string& arguments, bool withSettings = true) const {
    const std::string errFile = path("stderr.txt");
    const std::string command = std::string(QXNOTE_PATH) +
                                (withSettings ? " --settings '" + settings_ + "' " : " ") +
                                arguments + " 2>'" + errFile + "'";
    RunResult result;
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[4096];
    std::size_t got = 0;
    while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0)
      result.out.append(buffer, got);
    const int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.err = readFile(errFile);
    return result;
  }

  TemporaryFolder folder_;
  std::string settings_;
};

constexpr char kNotes[] =
    R"([{"content":{"layoutname":"Model","ptend":"4,5","ptstart":"1,2,3","spacename":"70"},)"
    R"("localId":"12","noteType":"QXNoteLine","state":1},)"
    R"({"content":{"content":[{"fileKey":"k","path":"memo.m4a"}],"position":"0,0,0"},)"
    R"("id":1044,"noteType":"QXNoteVoice"},)"
    R"({"localId":"7","noteType":"QXNoteOther"},{"localId":"8"}])"
    "\n";

TEST_F(QxnoteToolTest, EncodeDecodeAndListADrawing) {
  writeFile(path("notes.json"), kNotes);
  const RunResult where = run("path '" + path("plan.dwg") + "'");
  ASSERT_EQ(where.status, 0);
  const std::string dataFile = path("f5ea48fcc5a13fa44d41bd8d4a716af5/note.b");
  EXPECT_EQ(where.out, dataFile + "\n");
  std::filesystem::create_directories(path("f5ea48fcc5a13fa44d41bd8d4a716af5"));
  ASSERT_EQ(run("encode '" + path("notes.json") + "' '" + dataFile + "'").status, 0);
  EXPECT_EQ(readFile(dataFile).find("QXNoteLine"), std::string::npos) << "the file is encoded";

  const RunResult decoded = run("decode '" + dataFile + "'");
  EXPECT_EQ(decoded.status, 0) << decoded.err;
  EXPECT_EQ(decoded.out, kNotes);

  const std::string expectedList =
      "12\tQXNoteLine\t1\t70\tModel\t(1.0000,2.0000,3.0000) (4.0000,5.0000,0.0000)\n"
      "1044\tQXNoteVoice\t0\t\t\t(0.0000,0.0000,0.0000) 1 file(s): memo.m4a\n"
      "8\t\t0\t\t\t\n";
  const RunResult byDrawing = run("list '" + path("plan.dwg") + "'");
  EXPECT_EQ(byDrawing.status, 0) << byDrawing.err;
  EXPECT_EQ(byDrawing.out, expectedList);
  EXPECT_EQ(run("list '" + dataFile + "'").out, expectedList);
}

// Each kind is summed up by what it carries: its end points, its point list, its text with the
// point a leader points to, or its position and files.
TEST_F(QxnoteToolTest, ListSumsEachKindUpByWhatItCarries) {
  writeFile(
      path("kinds/note.a"),
      R"([{"localId":"1","noteType":"QXNoteArrow","content":{"ptstart":"0,0","ptend":"1,1"}},)"
      R"({"localId":"2","noteType":"QXNoteRect","content":{"ptstart":"1,2","ptend":"3,4"}},)"
      R"({"localId":"3","noteType":"QXNoteEllipse","content":{"ptend":"-1,0.5"}},)"
      R"({"localId":"4","noteType":"QXNoteHandDrawLine",)"
      R"("content":{"ptlist":["0,0","1,1","2,0"],"closed":1}},)"
      R"({"localId":"5","noteType":"QXNoteCloudLine","content":{"ptlist":["0,0","1,1"]}},)"
      R"({"localId":"6","noteType":"QXNoteText",)"
      R"("content":{"text":"first line\nsecond","textposition":"5,6","ptstart":"9,9"}},)"
      R"({"localId":"7","noteType":"QXNoteLeader","content":{"text":)"
      R"("a leader text that runs on well past forty characters","textposition":"1,1",)"
      R"("ptstart":"2,2","ptend":"3,3"}},)"
      R"({"localId":"8","noteType":"QXNotePicture","content":{"position":"3,3","content":[)"
      R"({"path":"a.png","fileKey":"ka"},{"path":"b.png","fileKey":"kb"}]}},)"
      R"({"localId":"9","noteType":"QXNoteVideo","content":{"content":[)"
      R"({"path":"v.webm","fileKey":"kv","coverPath":"c.png","coverKey":"kc"}]}}])");
  const RunResult listed = run("list '" + path("kinds/note.a") + "'");
  EXPECT_EQ(listed.status, 0) << listed.err;
  EXPECT_EQ(listed.out,
            "1\tQXNoteArrow\t0\t\t\t(0.0000,0.0000,0.0000) (1.0000,1.0000,0.0000)\n"
            "2\tQXNoteRect\t0\t\t\t(1.0000,2.0000,0.0000) (3.0000,4.0000,0.0000)\n"
            "3\tQXNoteEllipse\t0\t\t\t(0.0000,0.0000,0.0000) (-1.0000,0.5000,0.0000)\n"
            "4\tQXNoteHandDrawLine\t0\t\t\t3 point(s), closed\n"
            "5\tQXNoteCloudLine\t0\t\t\t2 point(s)\n"
            "6\tQXNoteText\t0\t\t\t\"first line\" at (5.0000,6.0000,0.0000)\n"
            "7\tQXNoteLeader\t0\t\t\t\"a leader text that runs on well past for\u2026\" at "
            "(1.0000,1.0000,0.0000) to (2.0000,2.0000,0.0000)\n"
            "8\tQXNotePicture\t0\t\t\t(3.0000,3.0000,0.0000) 2 file(s): a.png, b.png\n"
            "9\tQXNoteVideo\t0\t\t\t(0.0000,0.0000,0.0000) 1 file(s): v.webm\n");
}

TEST_F(QxnoteToolTest, ListAndDecodeALegacyFile) {
  writeFile(path("d/NOTE.A"), kNotes);
  const RunResult decoded = run("decode '" + path("d/NOTE.A") + "'");
  EXPECT_EQ(decoded.status, 0);
  EXPECT_EQ(decoded.out, kNotes);
  EXPECT_EQ(run("list '" + path("d/NOTE.A") + "'").status, 0);
}

TEST_F(QxnoteToolTest, BadFilesFailWithAMessage) {
  writeFile(path("notes.json"), kNotes);
  writeFile(path("x/note.b"), "");
  ASSERT_EQ(run("encode '" + path("notes.json") + "' '" + path("x/note.b") + "'").status, 0);
  writeFile(path("short/note.b"), "12345");
  writeFile(path("plain/note.a"), "{\"not\": \"an array\"}");
  writeFile(path("broken/note.a"), "[{\"localId\":");
  writeFile(path("typed/note.a"), R"([{"noteType":"QXNoteLine","content":{"ptstart":5}}])");
  struct BadCase {
    std::string arguments;
    std::string message;
  };
  const BadCase cases[] = {
      {"decode '" + path("missing/note.b") + "'", "note.b does not exist"},
      {"decode '" + path("x") + "'", "x is a directory"},
      {"encode '" + path("missing.json") + "' '" + path("out.b") + "'", "does not exist"},
      {"decode '" + path("short/note.b") + "'", "too short"},
      {"decode '" + path("plain/note.a") + "'", "no array of note objects"},
      {"decode '" + path("broken/note.a") + "'", "no valid JSON"},
      {"list '" + path("broken/note.a") + "'", "no valid JSON"},
      {"list '" + path("nodata.dwg") + "'", "note.b does not exist"},
      {"encode '" + path("broken/note.a") + "' '" + path("out.b") + "'", "no valid JSON"},
      {"encode '" + path("notes.json") + "' '" + path("absent/note.b") + "'", "cannot be written"},
  };
  for (const BadCase& c : cases) {
    const RunResult result = run(c.arguments);
    EXPECT_EQ(result.status, 1) << c.arguments;
    EXPECT_NE(result.err.find(c.message), std::string::npos) << c.arguments << ": " << result.err;
    EXPECT_EQ(result.out, "") << c.arguments;
  }
  const RunResult typed = run("list '" + path("typed/note.a") + "'");
  EXPECT_EQ(typed.status, 0) << "the notes that can be read are listed";
  EXPECT_NE(typed.err.find("element 0 holds a note member of the wrong JSON type"),
            std::string::npos)
      << typed.err;
  const RunResult otherSecret = run("decode '" + path("x/note.b") + "'", false);
  EXPECT_EQ(otherSecret.status, 1) << "the default secret is not the test's";
  EXPECT_NE(otherSecret.err.find("cannot be decoded"), std::string::npos);
}

TEST_F(QxnoteToolTest, HelpVersionAndArgumentForms) {
  for (const char* arguments : {"--help", "-h", "list --help"}) {
    const RunResult help = run(arguments, false);
    EXPECT_EQ(help.status, 0) << arguments;
    EXPECT_TRUE(help.out.starts_with("Usage: qxnote")) << arguments << ": " << help.out;
  }
  EXPECT_EQ(run("--version", false).out, std::string("qxnote ") + QXN_VERSION + "\n");

  // --settings=FILE, the option after the command, and "--" before a name that begins with "-".
  writeFile(path("-notes.json"), kNotes);
  ASSERT_EQ(run("--settings='" + settings_ + "' encode -- '" + path("-notes.json") + "' '" +
                    path("note.b") + "'",
                false)
                .status,
            0);
  const RunResult decoded =
      run("decode '" + path("note.b") + "' --settings '" + settings_ + "'", false);
  EXPECT_EQ(decoded.status, 0) << decoded.err;
  EXPECT_EQ(decoded.out, kNotes);
}

TEST_F(QxnoteToolTest, BadArgumentsNameTheProblemAndTheUsage) {
  std::filesystem::create_directories(path("folder"));
  const std::pair<std::string, std::string> cases[] = {
      {"", "qxnote: no command given"},
      {"decode", "qxnote: decode takes 1 argument: qxnote decode FILE"},
      {"encode a.json", "qxnote: encode takes 2 arguments: qxnote encode JSON-FILE OUT"},
      {"list a b", "qxnote: list takes 1 argument: qxnote list PATH"},
      {"frobnicate x", "qxnote: unknown command frobnicate"},
      {"--settings", "qxnote: Missing value after '--settings'."},
      {"--bogus path a.dwg", "qxnote: Unknown option 'bogus'."},
      {"--settings '" + path("folder") + "' path a.dwg", "folder is a directory"},
  };
  for (const auto& [arguments, message] : cases) {
    const RunResult result = run(arguments, false);
    EXPECT_EQ(result.status, 2) << arguments;
    EXPECT_NE(result.err.find(message), std::string::npos) << arguments << ": " << result.err;
    EXPECT_NE(result.err.find("Usage: qxnote"), std::string::npos) << arguments;
    EXPECT_EQ(result.out, "") << arguments;
  }
}

}  // namespace
