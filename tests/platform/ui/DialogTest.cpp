// Dialogs built from templates, run modally and driven through the automation actions.
#include <bvad/BvTranscript.h>
#include <bvad/BvUiFrame.h>

#include "UiTestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QImage>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <filesystem>
#include <thread>

namespace {

// Registers dialog templates under a test resource handle, runs dialogs built from them with
// DoModal, and checks result, text, transcript or screenshot. Most tests queue action lines and
// callbacks in a ScriptedAutomation before DoModal; the steps run in order while the dialog is
// open, so callbacks can inspect it live. Once the steps run out, an Escape is sent, which ends a
// dialog that accepts it with IDCANCEL. The last two tests install no automation and drive the
// dialog by a posted message or a button click.
constexpr UINT kPlainMultiLineId = 114;  // multi-line edit without want-return, OK not default
constexpr UINT kDefaultOkId = 115;       // single-line edit, OK is the default button
constexpr UINT kNoCloseBoxId = 116;      // no system menu, so no close box
constexpr UINT kStatusDialogId = 117;    // status line and progress bar
constexpr UINT kFinishedMessage = 0x0400 + 1;

// Takes the text dialog's template and replaces its whole style, so only the caption and frame
// remain.
BvUiDialogTemplate noCloseBoxTemplate() {
  BvUiDialogTemplate t = textDialogTemplate(kNoCloseBoxId, kWantReturnEdit, 0);
  t.style = BvUiDialogStyle::Caption | BvUiDialogStyle::ModalFrame;
  return t;
}

// The label is meant to be too long for its 280 units, so that the ellipsis style shows. There is
// no button, so a script ends this dialog by cancelling or by the Escape fallback.
BvUiDialogTemplate statusTemplate() {
  BvUiDialogTemplate t;
  t.id = kStatusDialogId;
  t.caption = L"비디오 주석 다운로드";
  t.rect = {0, 0, 309, 57};
  t.fontFace = L"MS Shell Dlg";
  t.style = BvUiDialogStyle::Caption | BvUiDialogStyle::ModalFrame;
  t.items = {
      {2007,
       BvUiControlClass::Static,
       {15, 9, 280, 11},
       L"비디오 주석 "
       L"아주아주아주아주아주아주아주아주아주아주아주아주아주아주아주아주아주아주아주아주아주아주 "
       L"긴 이름.webm 다운로드 중...",
       BvUiItemStyle::WordEllipsis},
      {2008, BvUiControlClass::Progress, {15, 30, 280, 14}, L"", BvUiItemStyle::Smooth},
  };
  return t;
}

class StatusTestDialog : public CBvUiDialog {
public:
  StatusTestDialog() : CBvUiDialog(kStatusDialogId) {}

protected:
  void DoDataExchange(CBvUiDataExchange* exchange) override {
    DDX_Control(exchange, 2007, status_);
    DDX_Control(exchange, 2008, progress_);
  }
  bool OnInitDialog() override {
    // The base call comes first, before the progress control is used through its member.
    CBvUiDialog::OnInitDialog();
    progress_.SetRange(0, 100);
    // 40 of 100 leaves the bar partly filled in the screenshot.
    progress_.SetPos(40);
    return true;
  }

private:
  CBvUiStatic status_;
  CBvUiProgressCtrl progress_;
};

class DialogTest : public testing::Test {
protected:
  void SetUp() override {
    bvuiRegisterResources(
        testResources(),
        {textDialogTemplate(kTextDialogId, kWantReturnEdit, 0),
         textDialogTemplate(kPlainMultiLineId, BvUiItemStyle::MultiLine | BvUiItemStyle::TabStop,
                            0),
         textDialogTemplate(kDefaultOkId, BvUiItemStyle::TabStop, BvUiItemStyle::DefaultButton),
         noCloseBoxTemplate(), statusTemplate()});
    bvuiSetCurrentResourceHandle(testResources());
  }
  void TearDown() override {
    // The current handle is cleared before its templates are unregistered, so it does not outlast
    // them.
    bvuiSetCurrentResourceHandle(nullptr);
    bvuiUnregisterResources(testResources());
  }
};

TEST_F(DialogTest, ActionsEndTheDialogWithTheirResult) {
  struct Case {
    std::vector<std::string> actions;
    int result;
    BvString text;  // the dialog's text afterwards; the initial text is "처음"
  };
  // Edited text reaches the caller only with IDOK; each way of cancelling keeps the initial text.
  // Breaks entered as \n come back as CR LF. The empty list relies on the Escape fallback.
  const Case cases[] = {
      {{"ok"}, IDOK, L"처음"},
      {{"ok 안녕\\n하세요"}, IDOK, L"안녕\r\n하세요"},
      {{"ok  공백 \\n"}, IDOK, L" 공백 \r\n"},
      {{"ok "}, IDOK, L""},
      {{"type 1005 바뀜", "button 1"}, IDOK, L"바뀜"},
      {{"type 1005 바뀜", "cancel"}, IDCANCEL, L"처음"},
      {{"type 1005 바뀜", "button 2"}, IDCANCEL, L"처음"},
      {{"type 1005 바뀜", "key esc"}, IDCANCEL, L"처음"},
      {{"type 1005 바뀜", "close"}, IDCANCEL, L"처음"},
      {{"type 1005 바뀜", "key altf4"}, IDCANCEL, L"처음"},
      {{}, IDCANCEL, L"처음"},
  };
  for (const Case& c : cases) {
    // A fresh script for each case, so no step left over from one can reach the next.
    ScriptedAutomation automation;
    automation.add(c.actions);
    TextEditTestDialog dialog(L"처음");
    EXPECT_EQ(dialog.DoModal(), c.result) << testing::PrintToString(c.actions);
    EXPECT_EQ(dialog.text(), c.text) << testing::PrintToString(c.actions);
    // Once DoModal returns the window is gone, but the text can still be read from the dialog
    // object.
    EXPECT_EQ(dialog.GetSafeHwnd(), nullptr);
    EXPECT_TRUE(automation.steps.empty());
  }
}

TEST_F(DialogTest, AnEditWithALimitRefusesTypedPastedAndScriptedTextPastIt) {
  // A limit of 6, a line break counting two; the box starts with 4.
  ScriptedAutomation automation;
  TextEditTestDialog dialog(L"abcd");
  dialog.limitTo(6);
  // Looked up on each call, since the steps use it while the dialog is running, after this lambda
  // is made.
  const auto editBox = [&dialog] {
    return static_cast<QPlainTextEdit*>(dialog.GetDlgItem(1005)->widget());
  };
  const auto type = [&](const QString& text) {
    // Sent straight to the edit widget, which inserts the text the event carries.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QCoreApplication::sendEvent(editBox(), &press);
  };
  automation.steps.emplace_back([&] {
    // From "abcd", x and y fill the box to 6; z would make 7 and is refused.
    editBox()->moveCursor(QTextCursor::End);
    for (const char* key : {"x", "y", "z"})
      type(QString::fromLatin1(key));
    EXPECT_EQ(dialog.text(), L"abcdxy");
  });
  // All three are refused: the break would make 8, "1234567" is 7, and 12, a break and 345 make 2
  // + 2 + 3 = 7. The refused "ok" must also leave the dialog open for the steps after it.
  automation.add({"key return", "ok 1234567", "type 1005 12\\n345"});
  automation.steps.emplace_back([&] {
    EXPECT_EQ(dialog.text(), L"abcdxy");
    QApplication::clipboard()->setText(QStringLiteral("0123456"));
    // With everything selected the paste replaces the text, so its own 7 characters are what
    // exceeds the limit; the old text must survive the refusal.
    editBox()->selectAll();
    editBox()->paste();
    EXPECT_EQ(dialog.text(), L"abcdxy");
    QApplication::clipboard()->setText(QStringLiteral("pq"));
    editBox()->paste();
    EXPECT_EQ(dialog.text(), L"pq");
  });
  // 2 + 2 + 2 = 6 is exactly the limit, so this text is accepted and the dialog ends.
  automation.add({"ok 12\\n34"});
  BvTranscriptCapture capture;
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.text(), L"12\r\n34");
  const std::string refusal = "The text is too long: this box takes at most 6 characters.";
  std::size_t refusals = 0;
  for (std::size_t at = capture.text().find(refusal); at != std::string::npos;
       at = capture.text().find(refusal, at + 1))
    ++refusals;
  // The five are z, the Return key, "ok", "type" and the first paste.
  EXPECT_EQ(refusals, 5u) << capture.text();
}

TEST_F(DialogTest, TranscriptShowsOpeningClosingAndTheEscapeFallback) {
  ScriptedAutomation automation;
  // An unknown button is reported but leaves the dialog open; with no step left, Escape closes it
  // with 2, the value of IDCANCEL.
  automation.add({"button 1234"});
  BvTranscriptCapture capture;
  TextEditTestDialog dialog(L"");
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(capture.text(), "[dialog 113] 내용 편집\n"
                            "[dialog 113] error: no button 1234\n"
                            "[dialog 113] no further action: esc\n"
                            "[dialog 113] closed 2\n");
}

TEST_F(DialogTest, ReturnInAWantReturnEditBreaksTheLineAndKeepsTheDialogOpen) {
  ScriptedAutomation automation;
  TextEditTestDialog dialog(L"");
  automation.add({"key return", "key return"});
  // Checked between the key presses and "ok", to prove that neither Return closed the dialog.
  automation.steps.emplace_back([&] {
    EXPECT_NE(dialog.GetSafeHwnd(), nullptr);
    EXPECT_EQ(dialog.text(), L"\r\n\r\n");
  });
  automation.add({"ok"});
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.text(), L"\r\n\r\n");
}

TEST_F(DialogTest, ReturnTriggersOnlyADefaultButton) {
  struct Case {
    UINT templateId;
    int result;
  };
  // Without a default button Return does nothing, and the Escape fallback ends the dialog.
  const Case cases[] = {{kPlainMultiLineId, IDCANCEL}, {kDefaultOkId, IDOK}};
  for (const Case& c : cases) {
    ScriptedAutomation automation;
    automation.add({"key return"});
    TextEditTestDialog dialog(L"한 줄", c.templateId);
    EXPECT_EQ(dialog.DoModal(), c.result) << c.templateId;
    EXPECT_EQ(dialog.text(), L"한 줄") << c.templateId;
  }
}

TEST_F(DialogTest, MultiLineTextComesBackWithCrLf) {
  ScriptedAutomation automation;
  automation.add({"ok"});
  // Mixed line ends go in; each break comes back as CR LF, the one at the end included.
  TextEditTestDialog dialog(L"첫째\r\n둘째\n셋째\r\n");
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.text(), L"첫째\r\n둘째\r\n셋째\r\n");
}

TEST_F(DialogTest, TemplateIsFoundThroughTheResourceHandle) {
  ScriptedAutomation automation;
  BvTranscriptCapture capture;
  int otherModule = 0;
  // The address of a local serves as a handle no template is registered under, so the lookup fails
  // and DoModal returns -1 without opening a window.
  bvuiSetCurrentResourceHandle(reinterpret_cast<HINSTANCE>(&otherModule));
  TextEditTestDialog throughCurrent(L"");
  EXPECT_EQ(throughCurrent.DoModal(), -1);
  EXPECT_EQ(capture.text(), "[dialog 113] no such dialog template\n");

  automation.add({"ok"});
  // An instance given to the dialog wins over the current handle, which still points to the other
  // module here.
  TextEditTestDialog explicitInstance(L"", kTextDialogId, testResources());
  EXPECT_EQ(explicitInstance.DoModal(), IDOK);

  // The right handle with an unknown id fails in the same way.
  TextEditTestDialog missing(L"", 999);
  bvuiSetCurrentResourceHandle(testResources());
  EXPECT_EQ(missing.DoModal(), -1);
  EXPECT_TRUE(QApplication::topLevelWidgets().size() <= 1)
      << "only the hidden main frame may exist";
}

TEST_F(DialogTest, ScreenshotShowsTheDialog) {
  const std::string editShot = QXN_UI_TEST_OUTPUT_DIR "/text-edit-dialog.png";
  const std::string statusShot = QXN_UI_TEST_OUTPUT_DIR "/status-dialog.png";
  // Pictures from an earlier run are removed, so they cannot stand in for ones this run fails to
  // write.
  std::filesystem::remove(editShot);
  std::filesystem::remove(statusShot);
  ScriptedAutomation automation;
  // One script serves two dialogs in turn: the first three actions go to the edit dialog, the last
  // to the status dialog, which then ends by the Escape fallback.
  automation.add({"type 1005 주석 내용을 입력하십시오.\\n두 번째 줄", "shot " + editShot, "cancel",
                  "shot " + statusShot});
  TextEditTestDialog editDialog(L"");
  EXPECT_EQ(editDialog.DoModal(), IDCANCEL);
  StatusTestDialog statusDialog;
  EXPECT_EQ(statusDialog.DoModal(), IDCANCEL);
  for (const std::string& file : {editShot, statusShot}) {
    const QImage shot(QString::fromStdString(file));
    ASSERT_FALSE(shot.isNull()) << file;
    EXPECT_GT(shot.width(), 309) << file;  // dialog units are wider than pixels at 8 points
  }
}

// Its OK first runs a second dialog owned by this one.
class OuterDialog : public CBvUiDialog {
public:
  OuterDialog() : CBvUiDialog(kTextDialogId) {}
  BvString innerText;
  int innerResult = 0;

protected:
  void OnOK() override {
    // Changed after opening, so the transcript still shows the template's caption, while the
    // callback in the test finds this title.
    SetWindowText(L"바깥 대화 상자");
    TextEditTestDialog inner(L"", kDefaultOkId, nullptr, this);
    innerResult = inner.DoModal();
    innerText = inner.text();
    // Ends the outer dialog only after the inner one has returned and its result is stored.
    CBvUiDialog::OnOK();
  }
};

TEST_F(DialogTest, NestedDialogTakesTheFollowingActionsAndIsOwnedByItsParent) {
  ScriptedAutomation automation;
  OuterDialog outer;
  // "ok" starts the inner dialog from within OnOK, so the steps after it go to that one. Its
  // default button answers "key return", and the outer dialog then closes without an action of its
  // own.
  automation.add({"ok", "type 1005 안쪽"});
  automation.steps.emplace_back([&] {
    // With nested modal dialogs Qt reports the innermost one.
    QWidget* inner = QApplication::activeModalWidget();
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->parentWidget(), outer.widget());
    EXPECT_EQ(outer.GetWindowText(), L"바깥 대화 상자");
  });
  automation.add({"key return"});
  BvTranscriptCapture capture;
  EXPECT_EQ(outer.DoModal(), IDOK);
  EXPECT_EQ(outer.innerResult, IDOK);
  EXPECT_EQ(outer.innerText, L"안쪽");
  EXPECT_EQ(capture.text(), "[dialog 113] 내용 편집\n"
                            "[dialog 115] 내용 편집\n"
                            "[dialog 115] closed 1\n"
                            "[dialog 113] closed 1\n");
}

// Refuses Escape, Cancel and closing, like a dialog that only its own work may end.
class WorkEndedDialog : public CBvUiDialog {
public:
  WorkEndedDialog() : CBvUiDialog(kNoCloseBoxId) {}

protected:
  // Commands are dropped here, so neither OK nor Cancel reaches the base class, which would end
  // the dialog.
  void OnCommand(UINT) override {}
  void OnClose() override {}
  // The poster of the message chooses DoModal's result through wParam.
  std::intptr_t OnMessage(UINT message, std::intptr_t wParam, std::intptr_t) override {
    if (message == kFinishedMessage)
      EndDialog(static_cast<int>(wParam));
    return 0;
  }
};

TEST_F(DialogTest, DialogThatRefusesToCloseEndsThroughItsOwnMessage) {
  ScriptedAutomation automation;
  WorkEndedDialog dialog;
  // "close" fails with an error for want of a close box; the other three are delivered and ignored
  // without a line in the transcript.
  automation.add({"close", "key esc", "key altf4", "cancel"});
  automation.steps.emplace_back([&] {
    EXPECT_NE(dialog.GetSafeHwnd(), nullptr);
    // Posted from the event loop after this step returns. The Escape fallback is sent too, and a
    // result of 7 rather than 2 shows that it did not end the dialog.
    QTimer::singleShot(0, [&] { EXPECT_TRUE(dialog.PostMessage(kFinishedMessage, 7)); });
  });
  BvTranscriptCapture capture;
  EXPECT_EQ(dialog.DoModal(), 7);
  EXPECT_EQ(capture.text(), "[dialog 116] 내용 편집\n"
                            "[dialog 116] error: close: the dialog has no close box\n"
                            "[dialog 116] no further action: esc\n"
                            "[dialog 116] closed 7\n");
}

// Window mode: no automation, the dialog runs its own loop, here inside a nested event loop,
// and a worker thread closes it by posting WM_CLOSE.
class ClosedByWorkerDialog : public CBvUiDialog {
public:
  ClosedByWorkerDialog() : CBvUiDialog(kTextDialogId) {}
  bool destroyedAfterWorker = false;

protected:
  bool OnInitDialog() override {
    CBvUiDialog::OnInitDialog();
    // Started once the base class has initialised the dialog; the post comes from another thread
    // while the dialog runs its own loop.
    worker_ = std::thread([this] { EXPECT_TRUE(PostMessage(WM_CLOSE)); });
    return true;
  }
  void OnDestroy() override {
    // Joined before the dialog object goes away, since destroying a std::thread that is still
    // joinable terminates the program.
    worker_.join();
    destroyedAfterWorker = true;
  }

private:
  std::thread worker_;
};

TEST_F(DialogTest, WindowModeRunsInANestedLoopAndClosesOnAPostedClose) {
  // An installed automation would drive the dialog in place of its own loop.
  ASSERT_EQ(bvuiAutomation(), nullptr);
  ClosedByWorkerDialog dialog;
  int result = 0;
  QEventLoop nested;
  // Runs once nested.exec has started, so DoModal opens its loop inside that one; quit then lets
  // exec return.
  QTimer::singleShot(0, [&] {
    result = dialog.DoModal();
    nested.quit();
  });
  nested.exec();
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_TRUE(dialog.destroyedAfterWorker);
  // With the window gone, a post is refused and returns false.
  EXPECT_FALSE(dialog.PostMessage(WM_CLOSE));
}

TEST_F(DialogTest, WindowModeButtonClickConfirms) {
  ASSERT_EQ(bvuiAutomation(), nullptr);
  TextEditTestDialog dialog(L"그대로");
  // Queued before DoModal blocks, and run by the dialog's own loop once the window is up.
  QTimer::singleShot(0, [&] {
    QWidget* window = QApplication::activeModalWidget();
    ASSERT_NE(window, nullptr);
    for (QPushButton* button : window->findChildren<QPushButton*>())
      if (button->text() == QStringLiteral("확인"))
        button->click();
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.text(), L"그대로");
}

}  // namespace
