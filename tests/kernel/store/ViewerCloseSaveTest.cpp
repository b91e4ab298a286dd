// The save when a drawing closes: nothing is read or written for a drawing whose notes are as
// its last load or save left them, and whose data file nobody changed since; a data file that
// another program changed meanwhile is still merged. Any save of a data file nobody changed
// since the last load or save works from the document that load or save had, without reading.
#include "ViewerStoreTest.h"

#include <json/writer.h>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <set>
#include <thread>

namespace {

using ViewerCloseSaveTest = ViewerStoreTest;

// A line note in model space.
std::string line(const std::string& id, int endX) {
  return R"({"noteType":"QXNoteLine","localId":")" + id +
         R"(","content":{"layoutname":"Model","linetype":"Continuous","ptend":")" +
         std::to_string(endX) + R"(,0,0"}})";
}

// A deleted note that keeps its numeric id: a save that reads the file marks it again and so
// always writes.
const std::string kDeletedMarker =
    R"({"noteType":"QXNoteLine","id":1044,"state":3,"content":{"layoutname":"Model"}})";

struct stat statusOf(const std::string& path) {
  struct stat status {};
  EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
  return status;
}

bool sameVersion(const struct stat& a, const struct stat& b) {
  return a.st_ino == b.st_ino && a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec &&
         a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// The names of the files of a folder that met the events of mask (IN_OPEN ...) from any process
// while the watch lived.
class FolderWatch {
public:
  FolderWatch(const std::string& folder, std::uint32_t mask)
      : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    EXPECT_GE(inotify_add_watch(fd_, folder.c_str(), mask), 0);
  }
  ~FolderWatch() { close(fd_); }
  FolderWatch(const FolderWatch&) = delete;
  FolderWatch& operator=(const FolderWatch&) = delete;

  std::set<std::string> touchedNames() const {
    std::set<std::string> names;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t got; (got = read(fd_, buffer, sizeof buffer)) > 0;) {
      for (ssize_t at = 0; at < got;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        if (event->len > 0)
          names.insert(event->name);
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    return names;
  }

private:
  int fd_;
};

// Changes nothing of a file but its change time, as a rewrite in place that puts the size and
// the modification time back does: a save has to read it again.
void touchChangeTime(const std::string& path) {
  // The change time has the file system's clock tick as its step.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ASSERT_EQ(chmod(path.c_str(), statusOf(path).st_mode & 07777), 0);
}

TEST_F(ViewerCloseSaveTest, ClosingAnUnchangedDrawingLeavesItsDataFileAsItIs) {
  struct Case {
    const char* name;
    const char* beforeClose;  // what the user does after the load
  };
  const Case cases[] = {
      {"after the load", ""},
      {"after a save of a moved note", "@select last\nMOVE\n0,0\n0,5\n@save\n"},
  };
  for (const Case& c : cases) {
    writeDataFile("[" + line("1", 1) + "," + kDeletedMarker + "," + line("2", 2) + "]");
    ViewerSession viewer(settingsFile(), folder_.path());
    viewer.send("@open " + drawingPath() + "\n" + c.beforeClose + "@dump");
    ASSERT_TRUE(viewer.waitFor("QXNoteLine")) << c.name;
    const std::string bytes = ReadBytes(dataFile());
    const struct stat before = statusOf(dataFile());
    viewer.send("@close");
    viewer.finish();
    EXPECT_TRUE(sameVersion(statusOf(dataFile()), before)) << c.name;
    EXPECT_TRUE(ReadBytes(dataFile()) == bytes) << "the same bytes " << c.name;
  }
}

// A file whose identity, size, modification and change times are those of the version the
// drawing was loaded from counts as that version: the close does not even open it, and nothing
// is made in the note folder.
TEST_F(ViewerCloseSaveTest, ClosingAnUnchangedDrawingDoesNotReadItsDataFile) {
  writeDataFile("[" + line("1", 1) + "," + kDeletedMarker + "]");
  ViewerSession viewer(settingsFile(), folder_.path());
  viewer.send("@open " + drawingPath() + "\n@dump");
  ASSERT_TRUE(viewer.waitFor("QXNoteLine"));
  const FolderWatch watch(noteFolderOf(drawingPath()), IN_OPEN | IN_CREATE | IN_MOVED_TO);
  viewer.send("@close");
  viewer.finish();
  EXPECT_EQ(watch.touchedNames(), std::set<std::string>());
}

// A data file still at the version last loaded or saved is not read: the save writes into the
// document it has of that version what a save reading the file writes (the file's change time
// touched, so that it is read).
TEST_F(ViewerCloseSaveTest, ASaveOfAnUnchangedDataFileDoesNotReadIt) {
  struct Case {
    const char* name;
    const char* beforeSave;
    Json::ArrayIndex elements;  // in the file at the end
  };
  const Case cases[] = {
      {"after the load", "", 3},
      {"after saves that moved and erased a note",
       "@select last\nMOVE\n0,0\n0,5\n@save\n@select last\nERASE\n@save\n", 2},
  };
  for (const Case& c : cases) {
    const auto savedDocument = [&](bool touch) {
      writeDataFile("[" + line("1", 1) + "," + kDeletedMarker + "," + line("2", 2) + "]");
      ViewerSession viewer(settingsFile(), folder_.path());
      viewer.send("@open " + drawingPath() + "\n" + c.beforeSave + "@dump");
      EXPECT_TRUE(viewer.waitFor("QXNoteLine")) << c.name;
      if (touch)
        touchChangeTime(dataFile());
      const FolderWatch watch(noteFolderOf(drawingPath()), IN_OPEN);
      viewer.send("@select last\nMOVE\n0,0\n0,5\n@save\n@close");
      viewer.finish();
      EXPECT_EQ(watch.touchedNames().contains("note.b"), touch)
          << c.name << ": the data file is opened only when it was touched";
      return dataDocument();
    };
    const Json::Value kept = savedDocument(false);
    ASSERT_EQ(kept.size(), c.elements) << c.name << ": " << Json::FastWriter().write(kept);
    const Json::Value read = savedDocument(true);
    EXPECT_EQ(kept, read) << c.name << ": " << Json::FastWriter().write(read);
  }
}

// A script's QUIT saves no drawing and asks nothing, but the drawing's close saves its changed
// notes; the lines after QUIT do not run. Opened again, the drawing has those notes once, and
// its close leaves the data file as it is.
TEST_F(ViewerCloseSaveTest, AScriptsQuitSavesTheNotesOnceAndNotTheDrawing) {
  writeDataFile("[" + line("1", 1) + "]");
  const std::string drawingBytes = ReadBytes(drawingPath());
  const std::string quit = runViewer(
      "@open " + drawingPath() + "\nQXNZX\n20,20\n30,30\n@esc\nLINE\n0,0\n5,5\n\nQUIT\n@save\n");
  EXPECT_EQ(quit.find("Save changes"), std::string::npos) << quit;
  EXPECT_TRUE(ReadBytes(drawingPath()) == drawingBytes) << "the drawing is not saved\n" << quit;
  ASSERT_EQ(dataDocument().size(), 2u) << quit;
  const std::string dataBytes = ReadBytes(dataFile());
  const std::string again = runViewer("@open " + drawingPath() + "\n@notes\n");
  EXPECT_NE(again.find("notes: 2 (0 hidden)"), std::string::npos) << again;
  EXPECT_TRUE(ReadBytes(dataFile()) == dataBytes) << again;
}

TEST_F(ViewerCloseSaveTest, ADataFileAnotherProgramChangedIsStillMergedAtClose) {
  writeDataFile("[" + line("1", 1) + "," + line("2", 2) + "]");
  ViewerSession viewer(settingsFile(), folder_.path());
  viewer.send("@open " + drawingPath() + "\n@dump");
  ASSERT_TRUE(viewer.waitFor("QXNoteLine"));
  // Another program drops note 2 and adds note 3; the drawing still shows note 2, which it left
  // alone: note 2 stays deleted.
  writeDataFile("[" + line("1", 1) + "," + line("3", 3) + "]");
  viewer.send("@close");
  viewer.finish();
  const Json::Value document = dataDocument();
  ASSERT_EQ(document.size(), 2u) << Json::FastWriter().write(document);
  EXPECT_EQ(document[0u]["localId"].asString(), "1");
  EXPECT_EQ(document[1u]["localId"].asString(), "3") << "the other program's note stays";
}

}  // namespace
