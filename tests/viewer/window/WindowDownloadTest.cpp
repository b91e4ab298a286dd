// A media download in the window: the busy line on the command line, the window's other input
// dropped meanwhile, and the Esc key stopping it.
#include "WindowTestFixture.h"

#include "LoopbackHttpServer.h"
#include "TemporaryFolder.h"
#include "window/CommandLineWidget.h"

#include <bvad/BvHostSettings.h>
#include <bvad/QxNoteService.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <filesystem>

namespace {

// Runs a media download as one step of the command line, against a loopback server that drips its
// answer. The fixture sends the media address to that server through a temporary settings file,
// and the test keeps the times and texts it sees in locals that it checks once run() has returned.
class WindowDownload : public WindowTest {
protected:
  void SetUp() override {
    WindowTest::SetUp();
    // This must follow the base SetUp, which selects a settings file of its own and would undo the
    // choice.
    BvHostSettings::instance().useFile((folder_.path() / "bvviewer.ini").string());
    BvHostSettings::instance().setValue("NoteService/MediaUrl", server_.baseUrl());
  }
  void TearDown() override {
    BvHostSettings::instance().useFile(BvHostSettings::defaultFilePath());
    WindowTest::TearDown();
  }

  TemporaryFolder folder_;
  LoopbackHttpServer server_{8, 30000};
};

TEST_F(WindowDownload, TheEscKeyStopsASlowDownloadAndOtherKeysAreDropped) {
  server_.serve("/slow", LoopbackResponse::drip(std::string(1000, 's'), 50));
  QLineEdit* input = window_->commandLine()->input();
  bool fetched = true;
  // Starts non-empty, so the later check for emptiness also fails if the timer never ran.
  QString typedMeanwhile = QStringLiteral("(nothing typed)");
  std::chrono::steady_clock::duration took{};
  run({[&] {
    // Typed while the download runs: dropped, then Escape.
    QTimer::singleShot(1500, input, [input, &typedMeanwhile] {
      QTest::keyClicks(input, "LINE");
      typedMeanwhile = input->text();
      QTest::keyClick(input, Qt::Key_Escape);
    });
    const auto start = std::chrono::steady_clock::now();
    const CQxNoteService service;
    fetched = service.DownloadFile(L"slow", (folder_.path() / "slow.png").wstring());
    took = std::chrono::steady_clock::now() - start;
  }});
  EXPECT_FALSE(fetched);
  EXPECT_LT(took, std::chrono::seconds(10));
  EXPECT_TRUE(typedMeanwhile.isEmpty()) << typedMeanwhile.toStdString();
  EXPECT_TRUE(window_->commandLine()->transcript()->toPlainText().contains(
      "Downloading slow.png... (Esc cancels)"))
      << window_->commandLine()->transcript()->toPlainText().toStdString();
  EXPECT_FALSE(std::filesystem::exists(folder_.path() / "slow.png"));
}

}  // namespace
