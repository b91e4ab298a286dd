// CKpUiBaseDialog: finds its template, runs it modally and dispatches to the dialog's handlers.
#include <bvad/BvUiDialog.h>

#include <bvad/BvUiFrame.h>
#include <bvad/BvUiResource.h>

#include "BvUiDialogRun.h"
#include "BvUiQt.h"

#include <QApplication>
#include <QThread>

#include <cassert>
#include <cstdio>

// Runs a dialog modally and gives its handlers their default behaviour. DoModal finds the
// template, creates the run on its own stack and binds the dialog object to it until run()
// returns. run_ is that link: while it is null, EndDialog does nothing, GetDlgItem gives null, and
// UpdateData and PostMessage answer false. DDX_Control attaches control objects to the run's
// widgets and lists them in boundControls_, from which they are unbound at the end.
CKpUiBaseDialog::CKpUiBaseDialog(UINT templateId, CBvUiWnd* parent, HINSTANCE resourceInstance)
    : templateId_(templateId), parent_(parent), resourceInstance_(resourceInstance) {}

CKpUiBaseDialog::~CKpUiBaseDialog() {
  assert(run_ == nullptr && "a dialog object was destroyed during its own modal run");
}

int CKpUiBaseDialog::DoModal() {
  // The answer is -1 if this object is already running, and also without a QApplication: a plain
  // QCoreApplication fails the cast, as it cannot show widgets.
  if (run_ != nullptr || qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
    return -1;
  if (QThread::currentThread() != QCoreApplication::instance()->thread()) {
    assert(false && "a dialog runs on the user-interface thread only");
    return -1;
  }
  const HINSTANCE handle =
      resourceInstance_ != nullptr ? resourceInstance_ : bvuiCurrentResourceHandle();
  const std::optional<BvUiDialogTemplate> dialogTemplate =
      bvuiFindDialogTemplate(handle, templateId_);
  if (!dialogTemplate) {
    bvui::traceLine(QStringLiteral("[dialog %1] no such dialog template").arg(templateId_));
    return -1;
  }
  // The main frame stands in only when no parent was given; a parent that is not bound gives a
  // null widget.
  QWidget* parentWidget =
      parent_ != nullptr ? parent_->widget() : bvui::widgetOf(kpsw_bvadMainWnd());
  BvUiDialogRun run(*this, *dialogTemplate, parentWidget);
  // Declared after run and so destroyed before it: the dialog and its controls let go of their
  // widgets while the run still exists.
  const RunBinding binding(*this, run);
  return run.run();
}

// Binds the dialog object to its run and unbinds it, and its controls, on every way out.
CKpUiBaseDialog::RunBinding::RunBinding(CKpUiBaseDialog& dialog, BvUiDialogRun& run)
    : dialog_(dialog) {
  {
    // The lock covers only run_, which PostMessage may read on another thread; Attach, which may
    // call an overridden OnAttach, runs outside it.
    std::lock_guard lock(dialog_.postMutex_);
    dialog_.run_ = &run;
  }
  dialog_.Attach(&run.window());
}

CKpUiBaseDialog::RunBinding::~RunBinding() {
  dialog_.Detach();
  for (CBvUiWnd* control : dialog_.boundControls_)
    control->Detach();
  dialog_.boundControls_.clear();
  // Waits for a PostMessage in progress, which still uses the run's window; later ones find null
  // and answer false.
  std::lock_guard lock(dialog_.postMutex_);
  dialog_.run_ = nullptr;
}

void CKpUiBaseDialog::EndDialog(int result) {
  if (run_ != nullptr)
    run_->end(result);
}

CBvUiWnd* CKpUiBaseDialog::GetDlgItem(int controlId) const {
  return run_ != nullptr ? run_->item(controlId) : nullptr;
}

bool CKpUiBaseDialog::UpdateData(bool saveAndValidate) {
  if (run_ == nullptr)
    return false;
  CBvUiDataExchange exchange(*this, saveAndValidate);
  DoDataExchange(&exchange);
  return true;
}

bool CKpUiBaseDialog::PostMessage(UINT message, std::intptr_t wParam, std::intptr_t lParam) {
  std::lock_guard lock(postMutex_);
  if (run_ == nullptr)
    return false;
  // Queued to the window: dropped with it if it is gone before the message is delivered.
  BvUiDialogRun* run = run_;
  // Because the call is queued, a message posted on the user-interface thread is handled later
  // from the event loop, not inside this call.
  return QMetaObject::invokeMethod(
      &run_->window(), [run, message, wParam, lParam] { run->onMessage(message, wParam, lParam); },
      Qt::QueuedConnection);
}

bool CKpUiBaseDialog::OnInitDialog() {
  UpdateData(false);
  return true;
}

void CKpUiBaseDialog::DoDataExchange(CBvUiDataExchange*) {}

void CKpUiBaseDialog::OnOK() {
  // A false answer keeps the dialog open.
  if (!UpdateData(true))
    return;
  EndDialog(IDOK);
}

void CKpUiBaseDialog::OnCancel() { EndDialog(IDCANCEL); }

// Ids other than IDOK and IDCANCEL are ignored here, so an override should pass on those two if it
// wants the default closing.
void CKpUiBaseDialog::OnCommand(UINT controlId) {
  if (controlId == static_cast<UINT>(IDOK))
    return OnOK();
  if (controlId == static_cast<UINT>(IDCANCEL))
    OnCancel();
}

// WM_CLOSE, through OnMessage, and OnClose both end in OnCancel, so overriding OnCancel covers
// them together with the Cancel button.
void CKpUiBaseDialog::OnClose() { OnCancel(); }

void CKpUiBaseDialog::OnSize(int, int) {}

std::intptr_t CKpUiBaseDialog::OnMessage(UINT message, std::intptr_t, std::intptr_t) {
  if (message == WM_CLOSE)
    OnClose();
  return 0;
}

void DDX_Control(CBvUiDataExchange* exchange, int controlId, CBvUiWnd& control) {
  assert(exchange != nullptr && "DDX_Control needs the data exchange of DoDataExchange");
  CKpUiBaseDialog& dialog = exchange->dialog();
  if (dialog.run_ == nullptr)
    return;
  QWidget* widget = dialog.run_->control(controlId);
  if (widget == nullptr) {
    std::fprintf(stderr, "DDX_Control: dialog %u has no control %d\n", dialog.templateId_,
                 controlId);
    assert(false && "DDX_Control: the dialog template has no control with this id");
    return;
  }
  // Each UpdateData runs DoDataExchange again and so reaches this point for the same control.
  // Returning here avoids a second Attach and a duplicate entry in boundControls_.
  if (control.widget() == widget)
    return;
  control.Attach(widget);
  // Only the address is kept, so the control object must live until the modal run ends and
  // detaches it.
  dialog.boundControls_.push_back(&control);
}
