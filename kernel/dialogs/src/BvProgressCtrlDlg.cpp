// The progress dialog: the worker starts at initialisation and is joined when the window goes,
// so one dialog object can run again with a new worker.
#include <dialogs/BvProgressCtrlDlg.h>

#include <dialogs/DialogResourceIds.h>

BvProgressCtrlDlg::BvProgressCtrlDlg(CBvUiWnd* owner)
    : CBvUiDialog(IDD_PROGRESS_EN, owner, nullptr), owner_(owner) {}

BvProgressCtrlDlg::~BvProgressCtrlDlg() {
  if (worker_ && worker_->joinable())
    worker_->join();
}

void BvProgressCtrlDlg::DoDataExchange(CBvUiDataExchange* exchange) {
  CBvUiDialog::DoDataExchange(exchange);
  DDX_Control(exchange, IDC_PROGRESS_STATUS, status_);
  DDX_Control(exchange, IDC_PROGRESS_BAR, bar_);
}

bool BvProgressCtrlDlg::OnInitDialog() {
  CBvUiDialog::OnInitDialog();
  status_.SetWindowText(statusText_);
  bar_.SetMarquee(true);
  if (worker_ || work_ == nullptr)
    return true;
  worker_ = std::make_unique<std::thread>([work = work_, owner = owner_] { work(owner); });
  return true;
}

// Escape, Return and Alt+F4 would end the run before the job has.
bool BvProgressCtrlDlg::PreTranslateKey(BvUiKey) { return true; }

void BvProgressCtrlDlg::OnDestroy() {
  if (worker_) {
    if (worker_->joinable())
      worker_->join();
    worker_.reset();
  }
  CBvUiDialog::OnDestroy();
}
