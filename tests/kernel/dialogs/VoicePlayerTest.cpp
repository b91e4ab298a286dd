// The voice player on real recordings: its caption, playing to the end, which closes it with
// its line, and stopping, which does not.
#include "ScriptedDialogs.h"
#include "TemporaryFolder.h"
#include "TestMedia.h"

#include <dialogs/DlgVoicePlayer.h>
#include <host/ModuleResourceScope.h>

#include <bvad/BvTranscript.h>

#include <QApplication>
#include <QElapsedTimer>

namespace {

// A probe step that lets the dialog run until it has closed itself (at most a while).
void waitUntilClosed() {
  // The clock bounds the wait at 15 seconds, so a dialog that never closes itself ends the step
  // instead of hanging the test. Each pass handles pending events for about 50 ms at most before
  // the conditions are checked again.
  QElapsedTimer waited;
  waited.start();
  while (QApplication::activeModalWidget() != nullptr && waited.elapsed() < 15000)
    QApplication::processEvents(QEventLoop::AllEvents, 50);
}

// What one run leaves behind: the value DoModal returned and the text captured while the dialog
// lived.
struct PlayerRun {
  int result = 0;
  std::string printed;
};

// The steps have to be handed over before DoModal, which does not return until the dialog is
// closed.
PlayerRun play(const std::wstring& path, std::vector<ScriptedDialogs::Step> steps) {
  PlayerRun run;
  // Outlives the inner block, so output from the destructors of the player and its helpers is
  // captured too before text() is read.
  const BvTranscriptCapture transcript;
  {
    const ScriptedDialogs dialogs(std::move(steps));
    const ModuleResourceScope moduleResources;
    DlgVoicePlayer player;
    player.SetVoiceFile(path);
    run.result = player.DoModal();
    // Fails when the dialog closed before the script had been used up.
    EXPECT_TRUE(dialogs.finished());
  }
  run.printed = transcript.text();
  return run;
}

std::string utf8(const std::filesystem::path& path) { return path.string(); }

TEST(VoicePlayerTest, ARecordingPlaysToItsEndAndClosesTheDialog) {
  const TemporaryFolder folder;
  // 2000 ms of sound is what the caption must show as 00:02.
  test_media::MakeWav(folder.path() / "memo.wav", 2000);
  const std::string shot = std::string(QXN_FRAME_TEST_OUTPUT_DIR) + "/voice-player.png";
  const PlayerRun run = play(folder.file("memo.wav"), {"state", "shot " + shot, waitUntilClosed});
  // The end of the recording closes the dialog with 1, the same number as in the "closed 1" line
  // below.
  EXPECT_EQ(run.result, 1);
  EXPECT_NE(run.printed.find("[dialog 111] state caption=\"오디오 주석 플레이어 - [memo.wav "
                             "00:02]\" media=\"" +
                             utf8(folder.path() / "memo.wav") + "\" playing=yes"),
            std::string::npos)
      << run.printed;
  // One unbroken string pins the order: the completion line comes directly before the closing
  // line, with nothing printed in between.
  EXPECT_NE(run.printed.find("\n오디오 주석 완료:" + utf8(folder.path() / "memo.wav") +
                             "\n[dialog 111] closed 1"),
            std::string::npos)
      << run.printed;
}

TEST(VoicePlayerTest, StoppingDoesNotCloseOnlyTheEndOfMediaDoes) {
  const TemporaryFolder folder;
  test_media::MakeWav(folder.path() / "long.wav", 61000);
  // Written with backslashes, as notes made elsewhere may hold them.
  const std::wstring written = folder.path().wstring() + L"\\long.wav";
  // "end" lets the dialog run until the player has reported the end, which closes it.
  const PlayerRun run = play(written, {"stop", "state", "play", "end"});
  EXPECT_EQ(run.result, 1);
  EXPECT_NE(run.printed.find("state caption=\"오디오 주석 플레이어 - [long.wav 01:01]\" media=\"" +
                             utf8(folder.path() / "long.wav") + "\" playing=no"),
            std::string::npos)
      << run.printed;
  EXPECT_NE(run.printed.find("오디오 주석 완료:" + utf8(folder.path() / "long.wav")),
            std::string::npos)
      << run.printed;
}

TEST(VoicePlayerTest, AMissingRecordingLeavesTheDialogOpenForTheUser) {
  // Nothing plays, so no end of media arrives to close the dialog; the escape key does it, giving
  // 2 instead of 1.
  const PlayerRun run = play(L"nowhere.wav", {"state", "key esc"});
  EXPECT_EQ(run.result, 2);
  EXPECT_NE(run.printed.find("state caption=\"오디오 주석 플레이어 - [nowhere.wav 00:00]\""),
            std::string::npos)
      << run.printed;
  EXPECT_EQ(run.printed.find("오디오 주석 완료"), std::string::npos) << run.printed;
}

}  // namespace
