// The download progress dialog: keys cannot close it, the job does; the same object runs again
// with a new worker and a new status text.
#include "ScriptedDialogs.h"

#include <dialogs/BvProgressCtrlDlg.h>
#include <host/ModuleResourceScope.h>

#include <bvad/BvTranscript.h>
#include <bvad/BvUiMessageBox.h>

#include <QApplication>
#include <QLabel>

#include <chrono>
#include <future>
#include <thread>

namespace {

// What the jobs of a test share: the dialog to close, a gate the test opens, the worker's id.
struct Job {
  BvProgressCtrlDlg* dialog = nullptr;
  std::promise<void> gate;
  std::thread::id worker;
  bool withMessage = false;
};
Job* g_job = nullptr;

int waitThenClose(CBvUiWnd*) {
  g_job->worker = std::this_thread::get_id();
  // Bounded, so a dialog that closed too early fails the test instead of hanging it.
  g_job->gate.get_future().wait_for(std::chrono::seconds(5));
  if (g_job->withMessage)
    (void)bvuiMessageBox(g_job->dialog->GetSafeHwnd(), L"job message", L"job",
                         BvUiMessageButtons::Ok);
  g_job->dialog->PostMessage(WM_CLOSE);
  return 0;
}

QString statusOfOpenDialog() {
  QWidget* dialog = QApplication::activeModalWidget();
  const QLabel* label = dialog != nullptr ? dialog->findChild<QLabel*>() : nullptr;
  return label != nullptr ? label->text() : QString();
}

TEST(ProgressDialogTest, KeysAreSwallowedAndTheJobClosesTheDialogTwice) {
  const ModuleResourceScope moduleResources;
  BvProgressCtrlDlg dialog(nullptr);
  dialog.SetWorkFunction(&waitThenClose);
  std::thread::id firstWorker;
  for (const wchar_t* status : {L"first download", L"second download"}) {
    Job job;
    job.dialog = &dialog;
    job.withMessage = firstWorker != std::thread::id();
    g_job = &job;
    dialog.SetStatusText(status);
    QString shown;
    const BvTranscriptCapture transcript;
    {
      const ScriptedDialogs dialogs({"key esc", "key return", "key altf4", "state",
                                     [&] { shown = statusOfOpenDialog(); },
                                     [&] { job.gate.set_value(); }});
      static_cast<void>(dialog.DoModal());
    }
    const std::string printed = transcript.text();
    EXPECT_EQ(shown, QString::fromWCharArray(status));
    EXPECT_NE(printed.find("[dialog 2006] state caption=\"Download Video Annotation\""),
              std::string::npos)
        << printed;
    EXPECT_NE(printed.find("[dialog 2006] closed 2"), std::string::npos) << printed;
    EXPECT_NE(job.worker, std::thread::id());
    EXPECT_NE(job.worker, std::this_thread::get_id());
    if (job.withMessage) {
      EXPECT_NE(printed.find("[message job] job message"), std::string::npos) << printed;
    }
    firstWorker = job.worker;
  }
  g_job = nullptr;
}

}  // namespace
