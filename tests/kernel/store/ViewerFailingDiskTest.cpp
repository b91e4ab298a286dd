// Saves that meet a failing disk or hostile files in the note folder, in the real viewer: the
// drawing is still written, the user is told why the notes were not, nothing on disk is lost,
// and a later save succeeds once the cause is gone.
#include "ViewerStoreTest.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace {

using ViewerFailingDiskTest = ViewerStoreTest;

const std::string kFailureLine = "\n주석 데이터를 저장하지 못했습니다: ";

std::string textNote(const std::string& id, const std::string& text) {
  return R"({"noteType":"QXNoteText","localId":")" + id +
         R"(","content":{"layoutname":"Model","textposition":"1,1,0","text":")" + text + R"("}})";
}

// The names in a folder, sorted.
std::vector<std::string> namesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A file size limit for the processes started while it lives; SIGXFSZ is ignored, so that a
// write beyond the limit fails with EFBIG (also for root) instead of killing the writer.
class FileSizeLimit {
public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &previous_);
    previousHandler_ = signal(SIGXFSZ, SIG_IGN);
    rlimit limited = previous_;
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &previous_);
    signal(SIGXFSZ, previousHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
  rlimit previous_{};
  sighandler_t previousHandler_;
};

TEST_F(ViewerFailingDiskTest, AFullDiskFailsTheNoteSaveWithTheSystemsReason) {
  // A data file larger than the limit; the drawing file, which holds no notes, is far smaller.
  writeDataFile("[" + textNote("1", std::string(200000, 'x')) + "]");
  const std::string before = ReadBytes(dataFile());
  std::optional<ViewerSession> viewer;
  {
    const FileSizeLimit limit(100000);
    viewer.emplace(settingsFile(), folder_.path());
  }
  viewer->send("@open " + drawingPath() + "\n@select last\nMOVE\n0,0\n5,0");
  ASSERT_TRUE(viewer->waitFor(kLoadedLine));
  std::filesystem::remove(drawingPath());
  viewer->send("@save");
  ASSERT_TRUE(viewer->waitFor(kFailureLine + "File too large\n"));
  EXPECT_TRUE(std::filesystem::exists(drawingPath())) << "the drawing itself is written";
  viewer->send("QXNSAVE");
  ASSERT_TRUE(viewer->waitFor(kSavingLine + kNotSavedLine + kFailureLine + "File too large"));
  const std::string output = viewer->finish();
  EXPECT_EQ(CountOf(output, kFailureLine + "File too large"), 3u)
      << "the save, QXNSAVE and the close each say why\n"
      << output;
  EXPECT_EQ(ReadBytes(dataFile()), before);
  EXPECT_EQ(namesIn(noteFolderOf(drawingPath())), (std::vector<std::string>{"note.b", "note.lock"}))
      << "no temporary file is left behind";
}

// A directory where the data file belongs is not moved or written into; once it is gone, the
// notes that stayed in the open drawing are saved.
TEST_F(ViewerFailingDiskTest, ADirectoryInPlaceOfTheDataFileFailsUntilItIsGone) {
  writeDataFile("[" + textNote("1", "first") + "]");
  ViewerSession viewer(settingsFile(), folder_.path());
  viewer.send("@open " + drawingPath());
  ASSERT_TRUE(viewer.waitFor(kLoadedLine));
  std::filesystem::remove(dataFile());
  std::filesystem::create_directory(dataFile());
  viewer.send("@select last\nMOVE\n0,0\n5,0\n@save");
  ASSERT_TRUE(viewer.waitFor(kFailureLine + "Is a directory\n"));
  EXPECT_TRUE(std::filesystem::is_directory(dataFile()));
  std::filesystem::remove(dataFile());
  viewer.send("@save");
  viewer.finish();
  const Json::Value document = dataDocument();
  ASSERT_EQ(document.size(), 1u);
  EXPECT_EQ(document[0u]["localId"].asString(), "1");
  EXPECT_EQ(document[0u]["content"]["textposition"].asString(), "6.0000,1.0000,0.0000");
}

// An unreadable data file that is a link to a private file is kept aside as the link: the save
// never copies the bytes of what the link points to into the note folder.
TEST_F(ViewerFailingDiskTest, AnUnreadableDataFileThatIsALinkIsKeptAsTheLink) {
  writeDataFile("[" + textNote("1", "first") + "]");
  const std::string privateFile = folder_.path() + "private.txt";
  const std::string secret = "a private text that is no data file";
  WriteBytes(privateFile, secret);
  ASSERT_EQ(chmod(privateFile.c_str(), 0600), 0);
  ViewerSession viewer(settingsFile(), folder_.path());
  viewer.send("@open " + drawingPath());
  ASSERT_TRUE(viewer.waitFor(kLoadedLine));
  std::filesystem::remove(dataFile());
  std::filesystem::create_symlink(privateFile, dataFile());
  viewer.send("@select last\nMOVE\n0,0\n5,0\n@save");
  viewer.finish();

  EXPECT_EQ(ReadBytes(privateFile), secret);
  EXPECT_EQ(std::filesystem::status(privateFile).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  const std::string noteFolder = noteFolderOf(drawingPath());
  int keptLinks = 0;
  for (const std::string& name : namesIn(noteFolder)) {
    const std::filesystem::path entry = noteFolder + name;
    if (std::filesystem::is_symlink(entry)) {
      EXPECT_TRUE(name.starts_with("note.b.unreadable-")) << name;
      EXPECT_EQ(std::filesystem::read_symlink(entry), privateFile);
      ++keptLinks;
      continue;
    }
    EXPECT_EQ(ReadBytes(entry.string()).find(secret), std::string::npos) << name;
  }
  EXPECT_EQ(keptLinks, 1);
  EXPECT_FALSE(std::filesystem::is_symlink(dataFile()));
  ASSERT_EQ(dataDocument().size(), 1u);
  EXPECT_EQ(dataDocument()[0u]["localId"].asString(), "1");
}

// A legacy data file with a second array after the first is unreadable as a whole: the load
// does not take the first alone, so no save writes it without the second.
TEST_F(ViewerFailingDiskTest, TextAfterTheArrayMakesTheFileUnreadable) {
  const std::string noteFolder = noteFolderOf(drawingPath());
  std::filesystem::create_directories(noteFolder);
  const std::string legacy =
      "[" + textNote("1", "first") + "][" + textNote("2", "the second array") + "]";
  WriteBytes(noteFolder + "note.a", legacy);
  const std::string output =
      runViewer("@open " + drawingPath() + "\n@select last\nMOVE\n0,0\n5,0\n@save\n@close\n");
  EXPECT_NE(output.find(kNotLoadedLine), std::string::npos) << output;
  EXPECT_EQ(ReadBytes(noteFolder + "note.a"), legacy);
}

// Temporary files a crashed save left beside the data file and the drawing are removed by the
// next save; a live writer's (its lock held), a fresh one, and files of other names stay.
TEST_F(ViewerFailingDiskTest, ASaveRemovesTheTemporaryFilesOfWritersThatDied) {
  writeDataFile("[" + textNote("1", "first") + "]");
  const std::string noteFolder = noteFolderOf(drawingPath());
  const auto leftover = [](const std::string& path, bool old) {
    WriteBytes(path, "part of a file");
    if (old) {
      const timespec times[2] = {{1000000000, 0}, {1000000000, 0}};
      utimensat(AT_FDCWD, path.c_str(), times, 0);
    }
  };
  const std::vector<std::string> stale = {
      noteFolder + "note.b.tmp4242-0", noteFolder + "note.b.tmp4242-1", drawingPath() + ".tmp77-3"};
  for (const std::string& path : stale)
    leftover(path, true);
  const std::vector<std::string> kept = {noteFolder + "note.b.tmp5-5",  // locked below
                                         noteFolder + "note.b.tmp6-6",  // changed just now
                                         noteFolder + "note.b.tmpx-1", noteFolder + "other.tmp1-1",
                                         drawingPath() + ".tmp-1"};
  for (const std::string& path : kept)
    leftover(path, path != noteFolder + "note.b.tmp6-6");
  const int live = open(kept[0].c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_EQ(flock(live, LOCK_EX), 0);

  const std::string output =
      runViewer("@open " + drawingPath() + "\n@select last\nMOVE\n0,0\n5,0\n@save\n@close\n");
  close(live);
  EXPECT_NE(output.find(kLoadedLine), std::string::npos) << output;
  for (const std::string& path : stale)
    EXPECT_FALSE(std::filesystem::exists(path)) << path;
  for (const std::string& path : kept)
    EXPECT_TRUE(std::filesystem::exists(path)) << path;
  EXPECT_EQ(dataDocument()[0u]["content"]["textposition"].asString(), "6.0000,1.0000,0.0000");
}

}  // namespace
