// The save when a drawing closes: nothing is read or written for a drawing whose notes are as
// its last load or save left them, and whose data file nobody changed since; a data file that
// another program changed meanwhile is still merged. Any save of a data file nobody changed
// since the last load or save works from the document that load or save had, without reading.
#include "ViewerStoreTest.h"

#include <json/writer.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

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

// Replaces the bytes of a file in place by as many others and gives it back its modification
// time, so that nothing but its content tells the change.
void overwriteKeepingStamp(const std::string& path, char filler) {
  const struct stat before = statusOf(path);
  const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  const std::string bytes(static_cast<std::size_t>(before.st_size), filler);
  ASSERT_EQ(write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  ASSERT_EQ(close(fd), 0);
  const struct timespec times[2] = {before.st_atim, before.st_mtim};
  ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
  ASSERT_TRUE(sameVersion(statusOf(path), before));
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

// A file whose identity, size and modification time are those of the version the drawing was
// loaded from counts as that version: the close does not even read it, so the bytes planted in
// its place (which any read refuses) are neither kept aside nor replaced.
TEST_F(ViewerCloseSaveTest, ClosingAnUnchangedDrawingDoesNotReadItsDataFile) {
  writeDataFile("[" + line("1", 1) + "," + kDeletedMarker + "]");
  ViewerSession viewer(settingsFile(), folder_.path());
  viewer.send("@open " + drawingPath() + "\n@dump");
  ASSERT_TRUE(viewer.waitFor("QXNoteLine"));
  overwriteKeepingStamp(dataFile(), 'x');
  viewer.send("@close");
  viewer.finish();
  EXPECT_EQ(ReadBytes(dataFile()).find_first_not_of('x'), std::string::npos)
      << "the planted bytes are left";
  std::size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(noteFolderOf(drawingPath())))
    files += entry.path().filename().string().starts_with("note.b") ? 1 : 0;
  EXPECT_EQ(files, 1u) << "no copy kept aside";
}

// Bytes planted with the stamp of the version last loaded or saved are not read: the save writes
// into the document it has of that version what a save reading the file would have written.
TEST_F(ViewerCloseSaveTest, ASaveOfAnUnchangedDataFileDoesNotReadIt) {
  struct Case {
    const char* name;
    const char* beforePlanting;
    Json::ArrayIndex elements;  // in the file at the end
  };
  const Case cases[] = {
      {"after the load", "", 3},
      {"after saves that moved and erased a note",
       "@select last\nMOVE\n0,0\n0,5\n@save\n@select last\nERASE\n@save\n", 2},
  };
  for (const Case& c : cases) {
    const auto savedDocument = [&](bool plant) {
      writeDataFile("[" + line("1", 1) + "," + kDeletedMarker + "," + line("2", 2) + "]");
      ViewerSession viewer(settingsFile(), folder_.path());
      viewer.send("@open " + drawingPath() + "\n" + c.beforePlanting + "@dump");
      EXPECT_TRUE(viewer.waitFor("QXNoteLine")) << c.name;
      if (plant)
        overwriteKeepingStamp(dataFile(), 'x');
      viewer.send("@select last\nMOVE\n0,0\n0,5\n@save\n@close");
      viewer.finish();
      return dataDocument();
    };
    const Json::Value read = savedDocument(false);
    ASSERT_EQ(read.size(), c.elements) << c.name << ": " << Json::FastWriter().write(read);
    const Json::Value planted = savedDocument(true);
    EXPECT_EQ(planted, read) << c.name << ": " << Json::FastWriter().write(planted);
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(noteFolderOf(drawingPath())))
      files += entry.path().filename().string().starts_with("note.b") ? 1 : 0;
    EXPECT_EQ(files, 1u) << c.name << ": no copy kept aside";
  }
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
