// What the real viewer does with things other than regular files where its data file and its lock
// belong, with a data file above the size limit, and with a data file rewritten in place: it
// never hangs, tells the user why a save failed, and keeps the notes in the drawing.
#include "ViewerStoreTest.h"

#include <bvad/BvHostSettings.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

namespace {

using ViewerSpecialFilesTest = ViewerStoreTest;

const std::string kFailureLine = "\n주석 데이터를 저장하지 못했습니다: ";
const std::string kNotARegularFileReason = "데이터 파일 자리에 일반 파일이 아닌 것이 있습니다";

std::string textNote(const std::string& id, const std::string& text) {
  return R"({"noteType":"QXNoteText","localId":")" + id +
         R"(","content":{"layoutname":"Model","textposition":"1,1,0","text":")" + text + R"("}})";
}

// A FIFO nobody writes to, or a link to an endless device, in place of a data file: the load
// and the save come back at once, and nothing is read from or written into it.
TEST_F(ViewerSpecialFilesTest, SpecialFilesInPlaceOfTheDataFileAreNotRead) {
  struct Case {
    std::string name;
    bool fifo;  // otherwise a link to /dev/zero
    std::string saveLine;
  };
  const Case cases[] = {
      {"note.b", true, kFailureLine + kNotARegularFileReason},
      {"note.a", true, kFailureLine + kNotARegularFileReason},
      // A link that cannot be read is kept aside as the link, and the notes are written.
      {"note.b", false, "Saved "},
  };
  int run = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + (c.fifo ? " as a FIFO" : " as a link to /dev/zero"));
    const std::string drawing = folder_.path() + "plan" + std::to_string(++run) + ".dwg";
    std::filesystem::copy_file(drawingPath(), drawing);
    const std::string noteFolder = noteFolderOf(drawing);
    std::filesystem::create_directories(noteFolder);
    const std::string special = noteFolder + c.name;
    if (c.fifo)
      ASSERT_EQ(mkfifo(special.c_str(), 0644), 0);
    else
      std::filesystem::create_symlink("/dev/zero", special);

    ViewerSession viewer(settingsFile(), folder_.path());
    viewer.send("@open " + drawing);
    ASSERT_TRUE(viewer.waitFor(kNotLoadedLine));
    viewer.send("QXNZX\n100,10\n@click 300,300\n@esc\n@save");
    ASSERT_TRUE(viewer.waitFor(c.saveLine));
    viewer.finish();
    if (c.fifo) {
      EXPECT_TRUE(std::filesystem::is_fifo(special));
    } else {
      ASSERT_EQ(dataDocumentOf(drawing).size(), 1u);
      EXPECT_EQ(dataDocumentOf(drawing)[0u]["noteType"].asString(), "QXNoteLine");
    }
  }
}

// A data file above NoteService/MaxDataFileBytes is not read: the load says how large it is, a
// save fails without touching it, and the note drawn meanwhile stays in the drawing.
TEST_F(ViewerSpecialFilesTest, ADataFileAboveTheSizeLimitIsRefused) {
  writeDataFile("[" + textNote("1", std::string(3000, 'x')) + "]");
  const std::string before = ReadBytes(dataFile());
  BvHostSettings::instance().setValue("NoteService/MaxDataFileBytes", "1000");
  ViewerSession viewer(settingsFile(), folder_.path());
  viewer.send("@open " + drawingPath());
  ASSERT_TRUE(viewer.waitFor(kNotLoadedLine + "\n주석 데이터 파일이 너무 커서 읽지 않았습니다: " +
                             std::to_string(before.size()) + "바이트 (한도 1000바이트)"));
  viewer.send("QXNZX\n100,10\n@click 300,300\n@esc\n@save");
  ASSERT_TRUE(viewer.waitFor(kFailureLine + "주석 데이터 파일이 한도(1000바이트)보다 큽니다"));
  EXPECT_EQ(ReadBytes(dataFile()), before);
  std::filesystem::remove(dataFile());
  viewer.send("@save");
  viewer.finish();
  ASSERT_EQ(dataDocument().size(), 1u) << "the note drawn is saved once the file is gone";
  EXPECT_EQ(dataDocument()[0u]["noteType"].asString(), "QXNoteLine");
}

// A lock file that cannot be locked fails the save with the system's or the store's reason, as a
// lock another save holds does; once it can be locked, the notes kept in the drawing are saved.
TEST_F(ViewerSpecialFilesTest, ALockThatCannotBeTakenFailsTheSave) {
  const std::string noteFolder = noteFolderOf(drawingPath());
  const std::string lockFile = noteFolder + "note.lock";
  const std::string linkTarget = folder_.path() + "made-through-the-link";
  struct Case {
    std::string what;
    std::function<void()> make;
    std::string reason;
    bool asOtherUser = false;
  };
  const Case cases[] = {
      {"a directory", [&] { std::filesystem::create_directory(lockFile); }, "Is a directory"},
      {"a link", [&] { std::filesystem::create_symlink(linkTarget, lockFile); },
       "note.lock 자리에 일반 파일이 아닌 것이 있습니다"},
      {"a file this user may not write",
       [&] {
         WriteBytes(lockFile, "");
         ASSERT_EQ(chmod(lockFile.c_str(), 0444), 0);
       },
       "Permission denied", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(noteFolder);
    writeDataFile("[" + textNote("1", "first") + "]");
    std::filesystem::remove(lockFile);  // the tool's encode took it
    c.make();
    // Root may write any file: the viewer runs as another user, who owns the folders.
    std::vector<std::string> runAs;
    if (c.asOtherUser && geteuid() == 0) {
      runAs = {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--"};
      const std::string owner = "chown -R 65534:65534 '" + folder_.path() + "'";
      ASSERT_EQ(std::system(owner.c_str()), 0);
      ASSERT_EQ(chown(lockFile.c_str(), 0, 0), 0);
      ASSERT_EQ(chmod(folder_.path().c_str(), 0755), 0);
    }
    const std::string before = ReadBytes(dataFile());
    ViewerSession viewer(settingsFile(), folder_.path(), runAs);
    viewer.send("@open " + drawingPath() + "\n@select last\nMOVE\n0,0\n5,0\n@save");
    ASSERT_TRUE(viewer.waitFor(kFailureLine + c.reason + "\n"));
    EXPECT_EQ(ReadBytes(dataFile()), before);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(linkTarget)))
        << "nothing is made at the link's target";
    std::filesystem::remove_all(lockFile);
    viewer.send("@save");
    viewer.finish();
    ASSERT_EQ(dataDocument().size(), 1u);
    EXPECT_EQ(dataDocument()[0u]["content"]["textposition"].asString(), "6.0000,1.0000,0.0000")
        << "the move stayed in the drawing and is saved";
  }
}

// Another program rewrites the data file in place and puts its size and modification time back:
// the next save still reads the file instead of working from what it read before.
TEST_F(ViewerSpecialFilesTest, AnInPlaceRewriteThatKeepsSizeAndTimeIsSeen) {
  // The viewer moves the last note; the other program changed the first.
  writeDataFile("[" + textNote("2", "alpha") + "," + textNote("1", "first") + "]");
  ViewerSession viewer(settingsFile(), folder_.path());
  viewer.send("@open " + drawingPath());
  ASSERT_TRUE(viewer.waitFor(kLoadedLine));

  const std::string original = dataFile() + ".original";
  std::filesystem::rename(dataFile(), original);
  writeDataFile("[" + textNote("2", "omega") + "," + textNote("1", "first") + "]");
  const std::string rewritten = ReadBytes(dataFile());
  std::filesystem::rename(original, dataFile());
  ASSERT_EQ(rewritten.size(), ReadBytes(dataFile()).size());
  const int fd = open(dataFile().c_str(), O_WRONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  struct stat status {};
  ASSERT_EQ(fstat(fd, &status), 0);
  ASSERT_EQ(pwrite(fd, rewritten.data(), rewritten.size(), 0),
            static_cast<ssize_t>(rewritten.size()));
  const timespec times[2] = {status.st_atim, status.st_mtim};
  ASSERT_EQ(futimens(fd, times), 0);
  close(fd);

  viewer.send("@select last\nMOVE\n0,0\n5,0\n@save");
  viewer.finish();
  const Json::Value document = dataDocument();
  ASSERT_EQ(document.size(), 2u);
  EXPECT_EQ(document[0u]["content"]["text"].asString(), "omega")
      << "the other program's change is kept";
  EXPECT_EQ(document[1u]["content"]["textposition"].asString(), "6.0000,1.0000,0.0000");
}

}  // namespace
