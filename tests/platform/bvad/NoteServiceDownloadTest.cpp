// The note service's media downloads against a loopback HTTP server and a local folder: what
// lands under the target's name, and that a failed transfer never leaves a file there.
#include <bvad/BvHostSettings.h>
#include <bvad/QxNoteService.h>

#include "LoopbackHttpServer.h"
#include "TemporaryFolder.h"
#include "TestMedia.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

namespace {

namespace fs = std::filesystem;
using Kind = LoopbackResponse::Kind;

// Runs the note service's downloads against scripted answers of a loopback server or a local
// folder, and checks the result, the stored bytes and the names left in the target folder. The
// fixture moves the process-wide host settings to a file of its own, then sets the media URL and a
// short stall limit. A test first prepares answers and settings, then downloads, then lists the
// folder, where a leftover part file would show up as an extra name.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Replaces what the file held. The temporary stream closes at the end of the statement, so the
// bytes can be read back at once.
void writeFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Names in the folder, to see that no temporary file stays behind.
std::vector<std::string> namesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  // Directory iteration has no fixed order, so the names are sorted and the tests list their
  // expected names in the same order.
  std::sort(names.begin(), names.end());
  return names;
}

class NoteServiceDownloadTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Comes before the first setting() call, so that the values are not written to the user's own
    // settings file.
    BvHostSettings::instance().useFile((settingsFolder_.path() / "bvviewer.ini").string());
    fs::create_directory(target_);
    setting("NoteService/MediaUrl", server_.baseUrl());
    // Short enough for a stalled transfer to give up well within the four seconds that the tests
    // allow.
    setting("NoteService/StallTimeoutMs", "300");
  }
  void TearDown() override {
    // The settings object outlives the test while its temporary folder does not, so later tests
    // must not keep using that file.
    BvHostSettings::instance().useFile(BvHostSettings::defaultFilePath());
  }

  static void setting(const std::string& key, const std::string& value) {
    BvHostSettings::instance().setValue(key, value);
  }
  std::wstring targetFile(const std::string& name) const { return (target_ / name).wstring(); }

  TemporaryFolder settingsFolder_;
  TemporaryFolder media_;
  // Initialised from media_, which therefore has to be declared first. Being a subfolder, it keeps
  // sources made beside it out of the listings.
  fs::path target_ = media_.path() / "notes";
  LoopbackHttpServer server_{64, 5000};
  CQxNoteService service_;
};

TEST_F(NoteServiceDownloadTest, OnlyACompleteTransferTakesTheTargetName) {
  const std::string body(40000, 'p');
  server_.serve("/ok", LoopbackResponse::ofBody(body));
  server_.serve("/missing", LoopbackResponse::ofKind(Kind::NotFound));
  server_.serve("/dropped", LoopbackResponse::ofKind(Kind::Drop, body));
  server_.serve("/stalled", LoopbackResponse::ofKind(Kind::Stall, body));
  // The base URL ends in a slash, so appending the key gives the full address of the first answer.
  server_.serve("/moved", LoopbackResponse::redirectTo(server_.baseUrl() + "ok"));
  // A server cannot send the transfer to a local file.
  server_.serve("/tofile", LoopbackResponse::redirectTo("file:///etc/passwd"));
  const struct {
    const char* key;
    bool fetched;
  } cases[] = {{"ok", true},       {"missing", false}, {"dropped", false},
               {"stalled", false}, {"moved", true},    {"tofile", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    const fs::path file = target_ / (std::string(c.key) + ".jpg");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(service_.DownloadFile(fs::path(c.key).wstring(), file.wstring()), c.fetched);
    // Bounds the failures too: a stalled transfer has to be given up, not waited for.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
    EXPECT_EQ(fs::exists(file), c.fetched);
    if (c.fetched) {
      EXPECT_TRUE(readFile(file) == body);
    }
  }
  // Lists the whole folder, so a part file left by one of the four failed transfers would also
  // fail the test.
  EXPECT_EQ(namesIn(target_), (std::vector<std::string>{"moved.jpg", "ok.jpg"}));
}

// What a hostile or broken server answers fails within the limits and leaves nothing behind.
TEST_F(NoteServiceDownloadTest, LimitsAndAnswersThatAreNoMediaFail) {
  // Lies above the total limit of 1500 ms, so a transfer that keeps running is ended by the total
  // limit and not by this one.
  setting("NoteService/StallTimeoutMs", "2000");
  setting("NoteService/TotalTimeoutMs", "1500");
  // The limit is inclusive: the body of 100000 bytes below is stored, the one of 100001 is
  // refused.
  setting("NoteService/MaxDownloadBytes", "100000");
  const std::string picture(40000, 'p');
  server_.serve("/drip", LoopbackResponse::drip(std::string(100, 'd'), 100));
  server_.serve("/endless", LoopbackResponse::ofKind(Kind::Endless));
  server_.serve("/huge", LoopbackResponse::ofBody(std::string(100001, 'h')));
  // A complete transfer without a single byte still counts as a failure.
  server_.serve("/empty", LoopbackResponse::ofBody(""));
  LoopbackResponse page = LoopbackResponse::ofBody("<html>log in</html>");
  // Mixed case and a parameter after the type must not hide that the answer is a web page.
  page.contentType = "Text/HTML; charset=utf-8";
  server_.serve("/page", page);
  LoopbackResponse typed = LoopbackResponse::ofBody(picture);
  // The type does not have to fit the target's ending: a PNG answer is stored under a .jpg name.
  typed.contentType = "image/png";
  server_.serve("/typed", typed);
  server_.serve("/limit", LoopbackResponse::ofBody(std::string(100000, 'l')));
  const struct {
    const char* key;
    bool fetched;
  } cases[] = {{"drip", false}, {"endless", false}, {"huge", false}, {"empty", false},
               {"page", false}, {"typed", true},    {"limit", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    const fs::path file = target_ / (std::string(c.key) + ".jpg");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(service_.DownloadFile(fs::path(c.key).wstring(), file.wstring()), c.fetched);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
    EXPECT_EQ(fs::exists(file), c.fetched);
  }
  EXPECT_EQ(namesIn(target_), (std::vector<std::string>{"limit.jpg", "typed.jpg"}));
}

// A file renamed into place is readable as any new file of the user; the transfer itself is not.
TEST_F(NoteServiceDownloadTest, AFetchedFileGetsTheModeOfNewFiles) {
  server_.serve("/m", LoopbackResponse::ofBody("media"));
  for (const mode_t mask : {mode_t{022}, mode_t{027}}) {
    // The mask belongs to the whole process, so it is put back before any assertion can leave the
    // test.
    const mode_t previous = ::umask(mask);
    const fs::path file = target_ / ("m" + std::to_string(mask));
    const bool fetched = service_.DownloadFile(L"m", file.wstring());
    ::umask(previous);
    ASSERT_TRUE(fetched);
    struct stat status {};
    ASSERT_EQ(::stat(file.c_str(), &status), 0);
    // With mask 022 the file must have mode 0644, with 027 it must have 0640.
    EXPECT_EQ(status.st_mode & 0777, 0666 & ~mask) << mask;
  }
}

// Part files of a download that died are swept by the next fetch into the folder; those a live
// download may still write (locked, or changed a moment ago) and other files are left alone.
TEST_F(NoteServiceDownloadTest, TheNextFetchRemovesPartFilesOfCrashedDownloads) {
  server_.serve("/n", LoopbackResponse::ofBody("new"));
  // Sets both file times back by a minute, so that a file no longer looks recently written.
  const auto age = [this](const std::string& name) {
    const fs::path path = target_ / name;
    const utimbuf old{::time(nullptr) - 60, ::time(nullptr) - 60};
    ASSERT_EQ(::utime(path.c_str(), &old), 0);
  };
  // Only the first is due for removal: b stays fresh, c gets locked, d has a shorter suffix than
  // the others, e has text after the suffix, and notes.txt is no part file.
  for (const char* name : {"a.png.part-Ab12Yz", "b.png.part-Zz99aa", "c.png.part-Qw34Er",
                           "d.png.part-short", "notes.txt", "e.png.part-Ab12Yz.keep"})
    writeFile(target_ / name, "x");
  for (const char* name : {"a.png.part-Ab12Yz", "c.png.part-Qw34Er", "d.png.part-short",
                           "notes.txt", "e.png.part-Ab12Yz.keep"})
    age(name);
  const int live = ::open((target_ / "c.png.part-Qw34Er").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(live, 0);
  // A flock lock belongs to the open file description, so it also holds against a second open of
  // the file within this same process.
  ASSERT_EQ(::flock(live, LOCK_EX | LOCK_NB), 0);
  EXPECT_TRUE(service_.DownloadFile(L"n", targetFile("n.png")));
  ::close(live);
  // Compared with the files made above, only a.png.part-Ab12Yz is gone and n.png is new.
  EXPECT_EQ(namesIn(target_),
            (std::vector<std::string>{"b.png.part-Zz99aa", "c.png.part-Qw34Er", "d.png.part-short",
                                      "e.png.part-Ab12Yz.keep", "n.png", "notes.txt"}));
}

TEST_F(NoteServiceDownloadTest, AFailedTransferKeepsWhatWasThere) {
  server_.serve("/broken", LoopbackResponse::ofKind(Kind::Drop, std::string(1000, 'x')));
  writeFile(target_ / "a.png", "old");
  // The connection drops during the transfer, so the old content survives only if the target is
  // not touched until the transfer is complete.
  EXPECT_FALSE(service_.DownloadFile(L"broken", targetFile("a.png")));
  EXPECT_EQ(readFile(target_ / "a.png"), "old");
  EXPECT_EQ(namesIn(target_), std::vector<std::string>{"a.png"});
}

TEST_F(NoteServiceDownloadTest, KeysAreOnePathElementAndDotsAreRefused) {
  // The slash in the key becomes %2F, the space %20 and the Korean letter its three UTF-8 bytes,
  // so the server sees one path element and not a folder a.
  server_.serve("/a%2Fb%20%ED%82%A4", LoopbackResponse::ofBody("k"));
  EXPECT_TRUE(service_.DownloadFile(L"a/b 키", targetFile("k.png")));
  for (const wchar_t* refused : {L"", L".", L".."})
    EXPECT_FALSE(service_.DownloadFile(refused, targetFile("r.png")));
  // Only the first key was ever requested, so the empty key and the dots were refused before
  // anything was sent.
  EXPECT_EQ(server_.requests(), std::vector<std::string>{"/a%2Fb%20%ED%82%A4"});
  EXPECT_FALSE(service_.DownloadFile(L"x", L""));
}

TEST_F(NoteServiceDownloadTest, TheSourceMustBeAFolderUrlOfAKnownScheme) {
  server_.serve("/x", LoopbackResponse::ofBody("x"));
  const std::string base = server_.baseUrl();
  // In turn a URL without its final slash, a scheme that is not supported, and no URL at all.
  for (const std::string& url :
       {base.substr(0, base.size() - 1), std::string("ftp://127.0.0.1/"), std::string()}) {
    setting("NoteService/MediaUrl", url);
    EXPECT_FALSE(service_.DownloadFile(L"x", targetFile("x.png"))) << url;
  }
  // The server has an answer for this key, so an empty request list shows that the URL was refused
  // before a connection was used.
  EXPECT_TRUE(server_.requests().empty());
}

TEST_F(NoteServiceDownloadTest, ALocalFolderServesAsAFileUrl) {
  const fs::path source = media_.path() / "server";
  fs::create_directory(source);
  writeFile(source / "pic 1.png", "picture");
  // Lies one level above the source folder, so that the key with ../ below names a file that
  // really exists.
  writeFile(media_.path() / "secret", "secret");
  // The path is absolute, so the URL has three slashes after the scheme and an empty host.
  setting("NoteService/MediaUrl", "file://" + source.string() + "/");
  EXPECT_TRUE(service_.DownloadFile(L"pic 1.png", targetFile("p.png")));
  EXPECT_EQ(readFile(target_ / "p.png"), "picture");
  EXPECT_FALSE(service_.DownloadFile(L"../secret", targetFile("s.png")));
  EXPECT_FALSE(service_.DownloadFile(L"absent.png", targetFile("a.png")));
  EXPECT_EQ(namesIn(target_), std::vector<std::string>{"p.png"});
}

TEST_F(NoteServiceDownloadTest, NobodyListeningIsAFailure) {
  std::string unused;
  {
    // The server ends with this block and its URL is copied out first, which leaves a well-formed
    // address where nobody listens any more.
    const LoopbackHttpServer gone;
    unused = gone.baseUrl();
  }
  setting("NoteService/MediaUrl", unused);
  EXPECT_FALSE(service_.DownloadFile(L"x", targetFile("x.png")));
  EXPECT_TRUE(namesIn(target_).empty());
}

// A plain WAV header takes 44 bytes, so a longer file has something after it. Checking the size
// first keeps both comparisons in range; bytes 4 to 7 are skipped because they hold a length that
// differs from file to file.
bool isWav(const std::string& bytes) {
  return bytes.size() > 44 && bytes.compare(0, 4, "RIFF") == 0 && bytes.compare(8, 4, "WAVE") == 0;
}

TEST_F(NoteServiceDownloadTest, RecordingsAreStoredAsWav) {
  // The samples are made outside the target folder, so they do not count in the listing at the
  // end.
  const fs::path made = media_.path() / "made";
  fs::create_directory(made);
  test_media::MakeWav(made / "tone.wav", 200);
  test_media::MakeM4a(made / "memo.m4a");
  test_media::MakeAmr(made / "rec.amr");
  server_.serve("/tone.wav", LoopbackResponse::ofBody(readFile(made / "tone.wav")));
  server_.serve("/memo.m4a", LoopbackResponse::ofBody(readFile(made / "memo.m4a")));
  server_.serve("/rec.amr", LoopbackResponse::ofBody(readFile(made / "rec.amr")));
  // The transfer itself can succeed, but the bytes are no recording, so the download has to fail
  // at the conversion and leave no file.
  server_.serve("/noise.m4a", LoopbackResponse::ofBody(std::string(5000, '\x7f')));

  EXPECT_TRUE(service_.DownloadVoiceFile(L"tone.wav", targetFile("tone.wav")));
  // A recording that already is WAV must arrive byte for byte, not encoded again.
  EXPECT_EQ(readFile(target_ / "tone.wav"), readFile(made / "tone.wav"));
  for (const char* converted : {"memo", "rec"}) {
    // Comparing with a std::string compares the characters; two plain char pointers would compare
    // addresses.
    const std::string key = converted == std::string("memo") ? "memo.m4a" : "rec.amr";
    EXPECT_TRUE(service_.DownloadVoiceFile(fs::path(key).wstring(),
                                           targetFile(std::string(converted) + ".wav")));
    EXPECT_TRUE(isWav(readFile(target_ / (std::string(converted) + ".wav")))) << converted;
  }
  EXPECT_FALSE(service_.DownloadVoiceFile(L"noise.m4a", targetFile("noise.wav")));
  EXPECT_EQ(namesIn(target_), (std::vector<std::string>{"memo.wav", "rec.wav", "tone.wav"}));
}

}  // namespace
