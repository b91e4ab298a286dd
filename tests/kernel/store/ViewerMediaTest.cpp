// Media notes in the real viewer as a user meets them: large photos in the picture viewer, and
// downloads from a server that misbehaves.
#include "LoopbackHttpServer.h"
#include "TestMedia.h"
#include "ViewerStoreTest.h"

#include <QImage>
#include <QPainter>

#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

class ViewerMediaTest : public ViewerStoreTest {
protected:
  // A media note of the type with one file per stored name; the handle its dump gives.
  std::string mediaNote(const std::string& noteType, const std::vector<std::string>& names) {
    std::string files;
    for (const std::string& name : names)
      files += std::string(files.empty() ? "" : ",") + R"({"path":")" + name +
               R"(","fileKey":"key-)" + name + R"(","comment":")" + name + R"(","second":2})";
    writeDataFile(R"([{"noteType":")" + noteType +
                  R"(","localId":"5","content":{"layoutname":"Model",)"
                  R"("position":"1,1,0","content":[)" +
                  files + "]}}]");
    for (const Json::Value& object :
         DumpedObjects(runViewer("@open " + drawingPath() + "\n@dump\n")))
      if (object["id"].asString() == "5")
        return object["handle"].asString();
    ADD_FAILURE() << "the media note is not in the dump";
    return {};
  }

  std::string runOnDrawing(const std::string& script) const {
    return runViewer("@open " + drawingPath() + "\n" + script);
  }
};

// A variable of the environment the test's child processes start with, while it lives.
class ChildEnvironment {
public:
  ChildEnvironment(const char* name, const char* value) : name_(name) {
    if (const char* previous = std::getenv(name))
      previous_ = previous;
    setenv(name, value, 1);
  }
  ~ChildEnvironment() {
    if (previous_)
      setenv(name_, previous_->c_str(), 1);
    else
      unsetenv(name_);
  }
  ChildEnvironment(const ChildEnvironment&) = delete;
  ChildEnvironment& operator=(const ChildEnvironment&) = delete;

private:
  const char* name_;
  std::optional<std::string> previous_;
};

// A photo saved by Qt: a sky, a house and a sun, so that a view that shows it is not blank.
void savePhoto(const std::string& path, int width, int height, const char* format) {
  QImage photo(width, height, QImage::Format_RGB32);
  photo.fill(QColor(120, 170, 230));
  QPainter painter(&photo);
  painter.fillRect(0, height * 2 / 3, width, height / 3, QColor(90, 140, 60));
  painter.fillRect(width / 3, height / 3, width / 3, height / 3, QColor(200, 80, 60));
  painter.setBrush(QColor(250, 220, 90));
  painter.drawEllipse(QPoint(width * 4 / 5, height / 5), height / 10, height / 10);
  painter.end();
  ASSERT_TRUE(photo.save(QString::fromStdString(path), format)) << path;
}

// The largest of the test's ended child processes: the viewer runs dwarf the tool runs.
long peakChildResidentKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  return usage.ru_maxrss;
}

// Photos of current phones pass Qt's default decoding limit: they are read at the size shown,
// and a format that is decoded whole (BMP) within a raised, bounded limit.
TEST_F(ViewerMediaTest, LargePhotosShowInThePictureViewer) {
  const std::string folder = noteFolderOf(drawingPath());
  std::filesystem::create_directories(folder);
  savePhoto(folder + "house.jpg", 12000, 9000, "JPG");  // 108 megapixels
  savePhoto(folder + "house.png", 8660, 5773, "PNG");   // 50 megapixels
  savePhoto(folder + "house.bmp", 8660, 5773, "BMP");
  const std::string handle = mediaNote("QXNotePicture", {"house.jpg", "house.png", "house.bmp"});
  const std::string output = runOnDrawing("@dblclick " + handle +
                                          "\n@dialog state\n@dialog select 1002 1\n"
                                          "@dialog state\n@dialog select 1002 2\n"
                                          "@dialog state\n@dialog cancel\n");
  EXPECT_EQ(output.find("식별 못한 이미지"), std::string::npos) << output;
  for (const char* shown : {"selected=0 comment=\"house.jpg\"", "selected=1 comment=\"house.png\"",
                            "selected=2 comment=\"house.bmp\""})
    EXPECT_NE(output.find(std::string("items=3 ") + shown), std::string::npos) << output;
  const long peak = peakChildResidentKilobytes();
  RecordProperty("peakResidentKilobytes", std::to_string(peak));
  EXPECT_LT(peak, 1536L * 1024) << "the viewer's peak resident memory";
}

const std::string kFailureBox = "[message BrevaCAD 알림] 데이터 파일 다운로드 실패";

// A server that drips its answer keeps the viewer busy: after a second the command line says
// so, and Escape fails the download like any other failure; nothing is kept.
TEST_F(ViewerMediaTest, ASlowDownloadShowsABusyLineAndEscapeStopsIt) {
  LoopbackHttpServer server(8, 30000);
  server.serve("/key-slow.png", LoopbackResponse::drip(std::string(1000, 's'), 50));
  const std::string handle = mediaNote("QXNotePicture", {"slow.png"});
  const auto start = std::chrono::steady_clock::now();
  const std::string output =
      runOnDrawing("@set setting NoteService/MediaUrl " + server.baseUrl() + "\n@dblclick " +
                   handle + "\n# the user gives up\n@esc\n@notes\n");
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15));
  const std::size_t busy = output.find("\nDownloading slow.png... (Esc cancels)@esc\n");
  ASSERT_NE(busy, std::string::npos) << output;
  EXPECT_NE(output.find(kFailureBox, busy), std::string::npos) << output;
  EXPECT_EQ(output.find("[dialog 110]"), std::string::npos) << output;
  EXPECT_NE(output.find("notes: 1 (0 hidden)"), std::string::npos) << output;
  for (const auto& entry : std::filesystem::directory_iterator(noteFolderOf(drawingPath())))
    EXPECT_EQ(entry.path().filename().string().rfind("slow.png", 0), std::string::npos)
        << "no picture, no part file: " << entry.path();
}

// What a terminal shows, read until text has appeared (at most 20 s); false on a timeout.
bool readUntil(int terminal, std::string& shown, const std::string& text) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (shown.find(text) == std::string::npos) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    pollfd readable{terminal, POLLIN, 0};
    char bytes[4096];
    if (left.count() <= 0 || ::poll(&readable, 1, static_cast<int>(left.count())) <= 0)
      return false;
    const ssize_t n = ::read(terminal, bytes, sizeof bytes);
    if (n <= 0)
      return false;
    shown.append(bytes, static_cast<std::size_t>(n));
  }
  return true;
}

// At a terminal the Esc key itself stops the download, and the command line goes on.
TEST_F(ViewerMediaTest, AtATerminalTheEscKeyStopsASlowDownload) {
  LoopbackHttpServer server(8, 30000);
  server.serve("/key-slow.png", LoopbackResponse::drip(std::string(1000, 's'), 50));
  const std::string handle = mediaNote("QXNotePicture", {"slow.png"});
  int terminal = -1;
  const pid_t viewer = forkpty(&terminal, nullptr, nullptr, nullptr);
  ASSERT_GE(viewer, 0);
  if (viewer == 0) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("TERM", "xterm", 1);
    setenv("INPUTRC", "/dev/null", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    execl(QXN_VIEWER_PROGRAM, QXN_VIEWER_PROGRAM, "--module-dir", QXN_MODULE_DIR, "--settings",
          settingsFile().c_str(), drawingPath().c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  std::string shown;
  const auto type = [terminal](const std::string& keys) {
    ASSERT_EQ(::write(terminal, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
  };
  EXPECT_TRUE(readUntil(terminal, shown, "Command: ")) << shown;
  type("@set setting NoteService/MediaUrl " + server.baseUrl() + "\r@dblclick " + handle + "\r");
  EXPECT_TRUE(readUntil(terminal, shown, "Downloading slow.png... (Esc cancels)")) << shown;
  type("\x1b");
  EXPECT_TRUE(readUntil(terminal, shown, kFailureBox)) << shown;
  type("@notes\r");
  EXPECT_TRUE(readUntil(terminal, shown, "notes: 1 (0 hidden)")) << shown;
  type("QUIT\r");
  int status = 0;
  EXPECT_EQ(::waitpid(viewer, &status, 0), viewer);
  ::close(terminal);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << shown;
}

// An HTML page (a proxy's or a login page) or an empty body is no picture: the double-click
// fails, keeps nothing and asks again the next time, quickly and without a busy line.
TEST_F(ViewerMediaTest, APageOrAnEmptyAnswerIsAFailedDownloadAndTheNextDoubleClickAsksAgain) {
  LoopbackHttpServer server;
  LoopbackResponse page = LoopbackResponse::ofBody("<html><body>Sign in</body></html>");
  page.contentType = "text/html";
  server.serve("/key-a.png", page);
  server.serve("/key-b.png", LoopbackResponse::ofBody(""));
  const std::string handle = mediaNote("QXNotePicture", {"a.png", "b.png"});
  const std::string setUrl = "@set setting NoteService/MediaUrl " + server.baseUrl() + "\n";
  const std::string failed = runOnDrawing(setUrl + "@dblclick " + handle + "\n");
  EXPECT_NE(failed.find(kFailureBox), std::string::npos) << failed;
  EXPECT_EQ(failed.find("Downloading"), std::string::npos) << failed;
  EXPECT_FALSE(std::filesystem::exists(noteFolderOf(drawingPath()) + "a.png"));
  EXPECT_FALSE(std::filesystem::exists(noteFolderOf(drawingPath()) + "b.png"));

  const QImage picture(QSize(8, 8), QImage::Format_RGB32);
  const std::string png = noteFolderOf(drawingPath()) + "made.png";
  ASSERT_TRUE(picture.save(QString::fromStdString(png)));
  server.serve("/key-a.png", LoopbackResponse::ofBody(ReadBytes(png)));
  server.serve("/key-b.png", LoopbackResponse::ofBody(ReadBytes(png)));
  const std::string shown = runOnDrawing(setUrl + "@dblclick " + handle + "\n@dialog state\n");
  EXPECT_NE(shown.find("[dialog 110] state caption=\"이미지 주석 보기\" items=2"),
            std::string::npos)
      << shown;
}

// The end of the recording comes after the jump to it: the script sees the player close itself.
TEST_F(ViewerMediaTest, DialogEndWaitsForTheVoicePlayerToReportTheEnd) {
  const std::string folder = noteFolderOf(drawingPath());
  std::filesystem::create_directories(folder);
  test_media::MakeWav(folder + "memo.wav", 3000);
  const std::string handle = mediaNote("QXNoteVoice", {"memo.wav"});
  // What Qt paints for the player while GLib dispatches stays with GLib's main context until the
  // process ends; the project's leak suppressions see GLib in the allocation stacks only when
  // they are unwound in full (Qt's libraries keep no frame pointers).
  const ChildEnvironment fullStacks("LSAN_OPTIONS", "fast_unwind_on_malloc=0");
  const std::string output = runOnDrawing("@dblclick " + handle + "\n@dialog end\n@notes\n");
  EXPECT_NE(output.find("\n오디오 주석 완료:" + folder + "memo.wav\n[dialog 111] closed 1"),
            std::string::npos)
      << output;
  EXPECT_EQ(output.find("no further action"), std::string::npos) << output;
}

}  // namespace
