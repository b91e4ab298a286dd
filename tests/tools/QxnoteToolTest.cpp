// The qxnote tool on good and bad data files, run as its own process.

#include <bvad/BvHostSettings.h>

#include <TemporaryFolder.h>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

// Runs the qxnote program as a child process and checks its exit status, standard output and
// standard error. Each test has a temporary folder of its own with a settings file: SetUp stores
// the secret in it, and run names it on the command line, so that the tool encodes and decodes
// with the test's secret. A test writes its input files into the folder, calls run and compares
// the result. The tests expect status 0 for success, 1 for a file that cannot be read or written
// and 2 for bad arguments.
struct RunResult {
  int status = -1;
  std::string out;
  std::string err;
};

// A file that cannot be opened gives an empty string, just as an empty file does, so tests that
// want a file to be absent ask exists instead.
std::string readFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// Makes the parent folders first and replaces a file that is already there. The stream is a
// temporary that closes at the end of its statement, so the bytes are written out before the tool
// is started.
void writeFile(const std::string& path, const std::string& bytes) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

class QxnoteToolTest : public ::testing::Test {
protected:
  void SetUp() override {
    settings_ = path("settings.ini");
    // The settings object is one instance for the whole test program, so each test must point it
    // to its own file before it sets a value.
    BvHostSettings::instance().useFile(settings_);
    BvHostSettings::instance().setValue("NoteService/Secret", "tool test secret");
  }
  std::string path(const std::string& name) const { return (folder_.path() / name).string(); }

  // Runs qxnote with the test's settings file before the given arguments, after the command
  // words of runAs (another user, another mount namespace); a run that takes more than 20 s
  // is ended with status 124.
  RunResult run(const std::string& arguments, bool withSettings = true,
                const std::string& runAs = "") const {
    // popen gives back one stream only, so standard error goes through a file. Each run overwrites
    // it, which is why its text is copied into the result.
    const std::string errFile = path("stderr.txt");
    // A shell reads this line, so callers put paths in single quotes themselves. runAs comes
    // first, so that timeout and the tool both run under it. The outer shell opens the error file,
    // with this user's rights, even when runAs switches to another user.
    const std::string command = runAs + " timeout 20 " + std::string(QXNOTE_PATH) +
                                (withSettings ? " --settings '" + settings_ + "' " : " ") +
                                arguments + " 2>'" + errFile + "'";
    RunResult result;
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[4096];
    std::size_t got = 0;
    // Output is read to its end before pclose; closing the pipe earlier could end a tool that is
    // still writing.
    while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0)
      result.out.append(buffer, got);
    const int status = pclose(pipe);
    // -1 stands for a shell that did not exit normally, a status that none of the tests expects.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.err = readFile(errFile);
    return result;
  }

  TemporaryFolder folder_;
  std::string settings_;
};

// Four notes: a line whose end point has no z, a voice note with a numeric id instead of a
// localId, a note of a type that list leaves out, and one without a type. The JSON is compact,
// with sorted keys and a final line feed, and the tests expect decode to give it back byte for
// byte.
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
  // The temporary folder's name changes from run to run while this folder name is fixed, so it
  // cannot depend on the drawing's full path. The drawing itself is not created: path and list
  // work from its name.
  const std::string dataFile = path("f5ea48fcc5a13fa44d41bd8d4a716af5/note.b");
  EXPECT_EQ(where.out, dataFile + "\n");
  // encode does not make missing folders; BadFilesFailWithAMessage expects an error for one.
  std::filesystem::create_directories(path("f5ea48fcc5a13fa44d41bd8d4a716af5"));
  ASSERT_EQ(run("encode '" + path("notes.json") + "' '" + dataFile + "'").status, 0);
  EXPECT_EQ(readFile(dataFile).find("QXNoteLine"), std::string::npos) << "the file is encoded";

  // decode takes a drawing as list does: its data file.
  for (const std::string& named : {dataFile, path("plan.dwg")}) {
    const RunResult decoded = run("decode '" + named + "'");
    EXPECT_EQ(decoded.status, 0) << decoded.err;
    EXPECT_EQ(decoded.out, kNotes);
  }

  // The columns are id, type, state, spacename, layoutname and summary. The end point "4,5" gets a
  // z of 0, the voice note shows its id 1044 because it has no localId, and a missing state counts
  // as 0. QXNoteOther is left out, but the note without a type keeps its row with empty fields.
  const std::string expectedList =
      "12\tQXNoteLine\t1\t70\tModel\t(1.0000,2.0000,3.0000) (4.0000,5.0000,0.0000)\n"
      "1044\tQXNoteVoice\t0\t\t\t(0.0000,0.0000,0.0000) 1 file(s): memo.m4a\n"
      "8\t\t0\t\t\t\n";
  const RunResult byDrawing = run("list '" + path("plan.dwg") + "'");
  EXPECT_EQ(byDrawing.status, 0) << byDrawing.err;
  EXPECT_EQ(byDrawing.out, expectedList);
  EXPECT_EQ(run("list '" + dataFile + "'").out, expectedList);
}

// The notes list as CSV: a header, a row per note with its review (none: open, no comments),
// fields with commas, quotes and line breaks quoted, lines ended by CR LF.
TEST_F(QxnoteToolTest, ExportPrintsTheNotesListAsCsv) {
  writeFile(path("notes.json"),
            R"([{"localId":"3","noteType":"QXNoteCloudLine","content":{"layoutname":"Layout1"},)"
            R"("review":{"author":"김검토","created":"2027-01-02T08:00:00Z",)"
            R"("modified":"2027-01-03T09:00:00Z","status":"resolved","comments":[)"
            R"({"id":"c1","author":"김검토","time":"2027-01-02T08:00:00Z",)"
            R"("text":"치수, \"A\"안\n확인"},)"
            R"({"id":"c2","author":"B","time":"2027-01-03T09:00:00Z","text":"done"}]}},)"
            R"({"localId":"4","noteType":"QXNotePicture","content":{"layoutname":"Model",)"
            R"("position":"0,0,0","content":[{"fileKey":"k","path":"site.jpg"}]}},)"
            R"({"localId":"5","noteType":"QXNoteText","content":{"layoutname":"Model"},)"
            R"("review":{"author":"B","created":"2027-01-02T08:00:00Z",)"
            R"("modified":"2027-01-02T08:00:00Z","status":"open","comments":[)"
            R"({"id":"c1","author":"B","time":"2027-01-02T08:00:00Z","text":"one\ntwo"}]}}])");
  ASSERT_EQ(run("encode '" + path("notes.json") + "' '" + path("note.b") + "'").status, 0);
  const RunResult exported = run("export --format=csv '" + path("note.b") + "'");
  EXPECT_EQ(exported.status, 0) << exported.err;
  // Note 3 has two comments, so the count is 2 but only the first text is shown, with its quotes
  // doubled and its inner line break left as a plain LF. Note 4 has no review, which leaves author
  // and created empty.
  EXPECT_EQ(exported.out,
            "ID,kind,layout,author,created,status,comments,first comment\r\n"
            "3,cloud,Layout1,김검토,2027-01-02T08:00:00Z,resolved,2,\"치수, \"\"A\"\"안\n확인\"\r\n"
            "4,picture,Model,,,open,0,\r\n"
            "5,text,Model,B,2027-01-02T08:00:00Z,open,1,\"one\ntwo\"\r\n");
  // Status 1 and not 2 shows that the form with a blank, "--format csv", is accepted and only the
  // file is at fault. Not even the header row may be printed then.
  const RunResult missing = run("export --format csv '" + path("none.b") + "'");
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.out, "");
}

// A field a spreadsheet would take for a formula (its first character =, +, -, @, a tab or a
// carriage return) is written after an apostrophe, then quoted as any other; whichever column
// it is in.
TEST_F(QxnoteToolTest, ExportKeepsFormulaLikeFieldsFromSpreadsheets) {
  struct Case {
    const char* json;  // the comment's text as a JSON string's inside
    // The field as it must stand in the CSV output, with any quotes around it.
    const char* field;
  };
  // The last two cases stay unchanged: in "a=b -1" the signs are not the first character, and
  // "'=kept" already begins with an apostrophe. The tab case gets the apostrophe alone, while the
  // carriage return also needs quotes.
  const Case cases[] = {
      {R"x(=HYPERLINK(\"http://x\",\"클릭\"))x", R"x("'=HYPERLINK(""http://x"",""클릭"")")x"},
      {"+1", "'+1"},
      {"-2", "'-2"},
      {"@SUM(A1)", "'@SUM(A1)"},
      {R"(\tcmd)", "'\tcmd"},
      {R"(\rcmd)", "\"'\rcmd\""},
      {"a=b -1", "a=b -1"},
      {"'=kept", "'=kept"},
  };
  std::string notes = "[";
  std::string expected = "ID,kind,layout,author,created,status,comments,first comment\r\n";
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const std::string id = std::to_string(i + 1);
    // All cases go into one file, as notes 1 to 8. The layout "-A" and the author "@me" are the
    // same in each note, so the apostrophe is also checked outside the comment column.
    notes += (i > 0 ? "," : "") + std::string(R"({"localId":")") + id +
             R"(","noteType":"QXNoteLine","content":{"layoutname":"-A"},"review":{)"
             R"("author":"@me","created":"2027-01-02T08:00:00Z","modified":"2027-01-02T08:00:00Z",)"
             R"("status":"open","comments":[{"id":"c1","author":"@me",)"
             R"("time":"2027-01-02T08:00:00Z","text":")" +
             cases[i].json + "\"}]}}";
    expected += id + ",line,'-A,'@me,2027-01-02T08:00:00Z,open,1," + cases[i].field + "\r\n";
  }
  writeFile(path("notes.json"), notes + "]");
  ASSERT_EQ(run("encode '" + path("notes.json") + "' '" + path("note.b") + "'").status, 0);
  const RunResult exported = run("export --format=csv '" + path("note.b") + "'");
  EXPECT_EQ(exported.status, 0) << exported.err;
  EXPECT_EQ(exported.out, expected);
}

// Each kind is summed up by what it carries: its end points, its point list, its text with the
// point a leader points to, or its position and files.
TEST_F(QxnoteToolTest, ListSumsEachKindUpByWhatItCarries) {
  // A note.a file holds plain JSON, so it can be written here without going through encode.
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
  // Note 3 has no ptstart, which counts as the origin. Text stops at its first line break (note 6)
  // or after 40 characters, with an ellipsis (note 7). The leader's second point is its ptstart,
  // not its ptend. Note 9 has no position, and its cover picture is not counted as a file.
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
  // The name is in capitals, so the plain form must be recognised by NOTE.A as well as by note.a.
  writeFile(path("d/NOTE.A"), kNotes);
  const RunResult decoded = run("decode '" + path("d/NOTE.A") + "'");
  EXPECT_EQ(decoded.status, 0);
  EXPECT_EQ(decoded.out, kNotes);
  EXPECT_EQ(run("list '" + path("d/NOTE.A") + "'").status, 0);
}

TEST_F(QxnoteToolTest, BadFilesFailWithAMessage) {
  writeFile(path("notes.json"), kNotes);
  // This only makes the folder x, which encode needs; the next line writes the real data over the
  // empty file. The folder itself serves below as the directory that decode must refuse.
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
  // Each case must end with status 1, a message and nothing on standard output. For nodata.dwg the
  // message names note.b, since the data file is what list looks for.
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
      {"encode '" + path("notes.json") + "' '" + path("absent/note.b") + "'",
       "cannot be written: No such file or directory"},
  };
  for (const BadCase& c : cases) {
    const RunResult result = run(c.arguments);
    EXPECT_EQ(result.status, 1) << c.arguments;
    EXPECT_NE(result.err.find(c.message), std::string::npos) << c.arguments << ": " << result.err;
    EXPECT_EQ(result.out, "") << c.arguments;
  }
  // One member of the wrong type does not fail the whole list: ptstart is the number 5 here, which
  // gives a message on standard error but leaves the status at 0. Elements are counted from 0.
  const RunResult typed = run("list '" + path("typed/note.a") + "'");
  EXPECT_EQ(typed.status, 0) << "the notes that can be read are listed";
  EXPECT_NE(typed.err.find("element 0 holds a note member of the wrong JSON type"),
            std::string::npos)
      << typed.err;
  // Without --settings the tool works with another secret than the one x/note.b was encoded with,
  // and must report that instead of printing garbled text.
  const RunResult otherSecret = run("decode '" + path("x/note.b") + "'", false);
  EXPECT_EQ(otherSecret.status, 1) << "the default secret is not the test's";
  EXPECT_NE(otherSecret.err.find("cannot be decoded"), std::string::npos);
}

// A FIFO nobody writes to and a link to an endless device are refused at once, as data files
// and as the JSON file to encode.
TEST_F(QxnoteToolTest, SpecialFilesAreRefusedWithoutWaiting) {
  std::filesystem::create_directories(path("fifo"));
  std::filesystem::create_directories(path("zero"));
  // The output folder exists, so a failing encode can only be due to its input.
  std::filesystem::create_directories(path("out"));
  // Opening a FIFO for reading normally blocks until a writer comes, and /dev/zero has no end. A
  // tool that simply opened and read them would run into the 20 s limit and give 124 instead of 1.
  ASSERT_EQ(mkfifo(path("fifo/note.b").c_str(), 0644), 0);
  ASSERT_EQ(mkfifo(path("fifo.json").c_str(), 0644), 0);
  std::filesystem::create_symlink("/dev/zero", path("zero/note.b"));
  std::filesystem::create_symlink("/dev/zero", path("zero.json"));
  for (const std::string& arguments :
       {"decode '" + path("fifo/note.b") + "'", "list '" + path("fifo/note.b") + "'",
        "decode '" + path("zero/note.b") + "'", "list '" + path("zero/note.b") + "'",
        "encode '" + path("fifo.json") + "' '" + path("out/note.b") + "'",
        "encode '" + path("zero.json") + "' '" + path("out/note.b") + "'"}) {
    const RunResult result = run(arguments);
    EXPECT_EQ(result.status, 1) << arguments;
    EXPECT_NE(result.err.find("is not a regular file"), std::string::npos)
        << arguments << ": " << result.err;
  }
  EXPECT_FALSE(std::filesystem::exists(path("out/note.b")));
}

// A data file or a JSON file above NoteService/MaxDataFileBytes is not read; the line says how
// large it is.
TEST_F(QxnoteToolTest, FilesAboveTheSizeLimitAreRefusedNamingTheirSize) {
  writeFile(path("notes.json"), kNotes);
  std::filesystem::create_directories(path("d"));
  ASSERT_EQ(run("encode '" + path("notes.json") + "' '" + path("d/note.b") + "'").status, 0);
  // Set only after the encode above, because the limit also covers the JSON file that encode
  // reads.
  BvHostSettings::instance().setValue("NoteService/MaxDataFileBytes", "100");
  for (const std::string& file : {path("d/note.b"), path("notes.json")}) {
    const std::string size = std::to_string(std::filesystem::file_size(file));
    // Each file is tried as the input of the command that reads it: the JSON file with encode, the
    // data file with decode.
    const std::string arguments = file.ends_with(".json")
                                      ? "encode '" + file + "' '" + path("d/note.b") + "'"
                                      : "decode '" + file + "'";
    const RunResult result = run(arguments);
    EXPECT_EQ(result.status, 1) << arguments;
    EXPECT_NE(result.err.find(" is " + size + " bytes, more than the limit of 100 bytes"),
              std::string::npos)
        << arguments << ": " << result.err;
  }
}

// Encoding onto a data file waits for a save that holds the lock of its folder, and fails with
// the reason when that lock cannot be taken.
TEST_F(QxnoteToolTest, EncodeTakesTheLockOfTheDataFile) {
  writeFile(path("notes.json"), kNotes);
  std::filesystem::create_directories(path("d"));
  // O_CLOEXEC keeps the descriptor out of the tool's process. An flock belongs to the open file
  // description, so an inherited copy would keep the lock held after the thread has closed this
  // one, and the encode would wait for a lock its own process holds.
  const int lock = open(path("d/note.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  ASSERT_GE(lock, 0);
  ASSERT_EQ(flock(lock, LOCK_EX), 0);
  // Taken before the thread begins its 1500 ms sleep, so an encode that really waits cannot finish
  // in less than that.
  const auto start = std::chrono::steady_clock::now();
  // A second thread is needed because run blocks this one until the tool ends. Closing the only
  // descriptor releases the lock.
  std::thread release([lock] {
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    close(lock);
  });
  const RunResult waited = run("encode '" + path("notes.json") + "' '" + path("d/note.b") + "'");
  const auto finished = std::chrono::steady_clock::now();
  release.join();
  EXPECT_EQ(waited.status, 0) << waited.err;
  EXPECT_GE(finished - start, std::chrono::milliseconds(1500)) << "the encode waited for the lock";

  // A folder in the place of the lock file cannot be opened for writing, not even by root, so this
  // failure does not depend on who runs the test.
  std::filesystem::create_directories(path("locked/note.lock"));
  const RunResult refused =
      run("encode '" + path("notes.json") + "' '" + path("locked/note.b") + "'");
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find("note.b cannot be written: its lock file note.lock: Is a directory"),
            std::string::npos)
      << refused.err;
  EXPECT_FALSE(std::filesystem::exists(path("locked/note.b")));
}

// A write that fails names the system's reason: a folder this user may not write, a full disk.
TEST_F(QxnoteToolTest, EncodeThatCannotWriteGivesTheSystemsReason) {
  writeFile(path("notes.json"), kNotes);
  std::filesystem::create_directories(path("readonly"));
  ASSERT_EQ(chmod(path("readonly").c_str(), 0555), 0);
  // Root may write any folder: qxnote runs as another user then, who can reach the test's files.
  std::string otherUser;
  if (geteuid() == 0) {
    // The closing "--" ends setpriv's own options, so that the timeout command added by run is
    // taken as the program to start.
    otherUser = "/usr/bin/setpriv --reuid=65534 --regid=65534 --clear-groups --";
    // mkdtemp makes the folder with mode 0700. The other user must be able to enter it and to read
    // the settings file, or the run would fail for a reason other than the read-only folder.
    ASSERT_EQ(chmod(folder_.path().c_str(), 0755), 0);
    ASSERT_EQ(chmod(settings_.c_str(), 0644), 0);
  }
  const RunResult denied = run(
      "encode '" + path("notes.json") + "' '" + path("readonly/export.b") + "'", true, otherUser);
  EXPECT_EQ(denied.status, 1);
  EXPECT_NE(denied.err.find("export.b cannot be written: Permission denied"), std::string::npos)
      << denied.err;

  // A full disk: a tiny file system of a mount namespace of its own, where the system allows one.
  std::filesystem::create_directories(path("full"));
  // sh -c takes the first word after its script as $0 and the rest as $@, so the exec starts
  // whatever command follows, with the small file system mounted. The mount belongs to the new
  // namespace and goes away with its last process.
  const std::string mount = "unshare -m sh -c 'mount -t tmpfs -o size=16k tmpfs " + path("full") +
                            " && exec \"$0\" \"$@\"'";
  // Tries the same mount with the harmless command true. Where it fails, only the full-disk part
  // is skipped, since the checks for the read-only folder have already run.
  if (std::system((mount + " true 2>/dev/null").c_str()) != 0)
    GTEST_SKIP() << "this system does not let the test mount a small file system";
  // The 200000 characters are there to outgrow the 16 KiB of the mounted file system.
  writeFile(path("large.json"), R"([{"text":")" + std::string(200000, 'x') + R"("}])");
  const RunResult full =
      run("encode '" + path("large.json") + "' '" + path("full/note.b") + "'", true, mount);
  EXPECT_EQ(full.status, 1);
  EXPECT_NE(full.err.find("note.b cannot be written: No space left on device"), std::string::npos)
      << full.err;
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
  // The false keeps run from adding its own --settings, so the only one is the form under test. If
  // either this form or the one in the decode below were ignored, the two runs would use different
  // secrets and the decode would fail.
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
  // None of the input files named here is created, so the arguments have to be checked before a
  // file is opened. A --settings value that is a folder also counts as a bad argument, with status
  // 2 and not 1.
  const std::pair<std::string, std::string> cases[] = {
      {"", "qxnote: no command given"},
      {"decode", "qxnote: decode takes 1 argument: qxnote decode PATH"},
      {"encode a.json", "qxnote: encode takes 2 arguments: qxnote encode JSON-FILE OUT"},
      {"list a b", "qxnote: list takes 1 argument: qxnote list PATH"},
      {"frobnicate x", "qxnote: unknown command frobnicate"},
      {"export a.b", "qxnote: export needs --format=csv"},
      {"export --format=xml a.b", "qxnote: --format: unknown format xml"},
      {"list --format=csv a.b", "qxnote: --format is for export only"},
      {"export --format=csv", "qxnote: export takes 1 argument: qxnote export PATH"},
      {"--settings", "qxnote: Missing value after '--settings'."},
      {"--bogus path a.dwg", "qxnote: Unknown option 'bogus'."},
      {"--settings '" + path("folder") + "' path a.dwg", "folder is a directory"},
  };
  for (const auto& [arguments, message] : cases) {
    const RunResult result = run(arguments, false);
    EXPECT_EQ(result.status, 2) << arguments;
    EXPECT_NE(result.err.find(message), std::string::npos) << arguments << ": " << result.err;
    // After a mistake the usage goes to standard error, while --help prints it on standard output.
    // A script that reads the tool's output thus gets nothing from a wrong call.
    EXPECT_NE(result.err.find("Usage: qxnote"), std::string::npos) << arguments;
    EXPECT_EQ(result.out, "") << arguments;
  }
}

}  // namespace
