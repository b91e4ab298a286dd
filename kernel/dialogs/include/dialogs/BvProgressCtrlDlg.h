// BvProgressCtrlDlg: a modal status line and moving bar while one blocking job runs on a worker
// thread. The user cannot close it; the job ends the run by posting WM_CLOSE.
#pragma once

#include <bvad/BvString.h>
#include <bvad/BvUiControls.h>
#include <bvad/BvUiDialog.h>

#include <memory>
#include <thread>

class BvProgressCtrlDlg : public CBvUiDialog {
public:
  // Runs on the worker thread with the owner window; it must end by posting WM_CLOSE to the
  // dialog. Its result is not used.
  using WorkFunction = int (*)(CBvUiWnd* owner);

  // owner is the dialog's parent and what the work function receives.
  explicit BvProgressCtrlDlg(CBvUiWnd* owner);
  ~BvProgressCtrlDlg() override;

  // Shown from the next initialisation on.
  void SetStatusText(const BvString& text) { statusText_ = text; }
  // Set before DoModal: without one the run would never end.
  void SetWorkFunction(WorkFunction work) { work_ = work; }

protected:
  void DoDataExchange(CBvUiDataExchange* exchange) override;
  bool OnInitDialog() override;
  bool PreTranslateKey(BvUiKey key) override;
  void OnDestroy() override;

private:
  BvString statusText_;
  CBvUiStatic status_;
  CBvUiProgressCtrl bar_;
  CBvUiWnd* owner_;
  WorkFunction work_ = nullptr;
  std::unique_ptr<std::thread> worker_;
};
