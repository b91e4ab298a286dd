// Message boxes: answered by the automation source, from the UI thread and from a worker thread,
// and as real boxes in window mode.
#include <bvad/BvTranscript.h>
#include <bvad/BvUiMessageBox.h>

#include "UiTestSupport.h"

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <atomic>
#include <thread>

namespace {

// Checks what bvuiMessageBox returns and which transcript lines it leaves. While a
// ScriptedAutomation lives, the box takes its answer from that object's queue; without one a real
// QMessageBox opens, and a zero-delay timer set before the call clicks a button from inside the
// modal loop. The automation registers itself on construction and unregisters on destruction, so
// its scope decides which way a test goes.
TEST(MessageBox, HeadlessBoxIsPrintedAndAnswered) {
  struct Case {
    BvUiMessageButtons buttons;
    BvUiMessageAnswer answer;
    int expected;
    std::string lastLines;
  };
  const Case cases[] = {
      {BvUiMessageButtons::OkCancel, BvUiMessageAnswer::Ok, IDOK, "[message 알림] -> OK\n"},
      {BvUiMessageButtons::OkCancel, BvUiMessageAnswer::Cancel, IDCANCEL,
       "[message 알림] -> Cancel\n"},
      {BvUiMessageButtons::Ok, BvUiMessageAnswer::Cancel, IDOK, "[message 알림] -> OK\n"},
      {BvUiMessageButtons::OkCancel, BvUiMessageAnswer::None, IDOK,
       "[message 알림] no answer waiting: OK\n[message 알림] -> OK\n"},
      {BvUiMessageButtons::YesNo, BvUiMessageAnswer::Ok, IDYES, "[message 알림] -> Yes\n"},
      {BvUiMessageButtons::YesNo, BvUiMessageAnswer::Cancel, IDNO, "[message 알림] -> No\n"},
      {BvUiMessageButtons::YesNo, BvUiMessageAnswer::None, IDNO,
       "[message 알림] no answer waiting: No\n[message 알림] -> No\n"},
  };
  for (const Case& c : cases) {
    ScriptedAutomation automation;
    // None is not queued: the empty queue itself makes nextMessageAnswer return None. The box then
    // falls back to OK for OkCancel but to No for YesNo, and prints one line more.
    if (c.answer != BvUiMessageAnswer::None)
      automation.answers.push_back(c.answer);
    BvTranscriptCapture capture;
    EXPECT_EQ(bvuiMessageBox(nullptr, L"첫 줄\r\n둘째\n셋째", L"알림", c.buttons), c.expected);
    // CR LF and a lone LF both come out as a backslash and an n, so the three-line message stays
    // on one transcript line.
    EXPECT_EQ(capture.text(), "[message 알림] 첫 줄\\n둘째\\n셋째\n" + c.lastLines);
    EXPECT_TRUE(automation.answers.empty());
  }
}

TEST(MessageBox, WorkerThreadWaitsForTheAnswerGivenOnTheUiThread) {
  ScriptedAutomation automation;
  automation.answers = {BvUiMessageAnswer::Cancel};
  BvTranscriptCapture capture;
  QEventLoop loop;
  std::atomic<int> result{0};
  std::thread worker([&] {
    result = bvuiMessageBox(nullptr, L"데이터 파일 다운로드 실패", L"BrevaCAD 알림",
                            BvUiMessageButtons::OkCancel);
    // Queued, so that quit runs inside the UI thread's loop. A direct quit from a worker that
    // finished before exec had started would be lost, and exec would not return.
    QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
  });
  // The loop must run before the join: the worker's box is answered on this thread, so joining
  // first would leave both threads waiting.
  loop.exec();
  worker.join();
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_EQ(automation.lastAnswerThread, std::this_thread::get_id());
  EXPECT_EQ(
      capture.text(),
      "[message BrevaCAD 알림] 데이터 파일 다운로드 실패\n[message BrevaCAD 알림] -> Cancel\n");
}

TEST(MessageBox, WindowModeShowsARealBox) {
  ASSERT_EQ(bvuiAutomation(), nullptr);
  BvTranscriptCapture capture;
  QString shownText;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    shownText = box->text();
    box->button(QMessageBox::Cancel)->click();
  });
  EXPECT_EQ(bvuiMessageBox(nullptr, L"저장할까요?", L"알림", BvUiMessageButtons::OkCancel),
            IDCANCEL);
  EXPECT_EQ(shownText, QStringLiteral("저장할까요?"));
  EXPECT_EQ(capture.text(), "[message 알림] 저장할까요?\n[message 알림] -> Cancel\n");
}

TEST(MessageBox, WindowModeYesNoBoxAnswersYesOrNo) {
  ASSERT_EQ(bvuiAutomation(), nullptr);
  for (const auto& [button, expected] :
       {std::pair{QMessageBox::Yes, IDYES}, std::pair{QMessageBox::No, IDNO}}) {
    BvTranscriptCapture capture;
    QTimer::singleShot(0, [button = button] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      ASSERT_NE(box->button(button), nullptr);
      // The Yes/No box must not carry an OK button as well.
      EXPECT_EQ(box->button(QMessageBox::Ok), nullptr);
      box->button(button)->click();
    });
    EXPECT_EQ(bvuiMessageBox(nullptr, L"보관할까요?", L"알림", BvUiMessageButtons::YesNo),
              expected);
  }
}

}  // namespace
