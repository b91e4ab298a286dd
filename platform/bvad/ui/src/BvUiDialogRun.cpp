// One modal run of a dialog.
#include "BvUiDialogRun.h"

#include <bvad/BvUiAutomation.h>

#include "BvUiDialogActionPump.h"
#include "BvUiQt.h"

#include <optional>

// Builds the window and controls, lets the dialog object initialise, runs the modal loop and hands
// back the result. Control events and window requests are passed to the dialog object's handlers,
// which decide what follows; end() records a result and leaves the loop. Because end() can be
// called before the loop starts, ended_ tells run() whether to enter it and whose result counts,
// while inLoop_ tells end() whether there is a loop to leave. OnDestroy follows even when the loop
// was skipped.
BvUiDialogRun::BvUiDialogRun(CKpUiBaseDialog& dialog, const BvUiDialogTemplate& dialogTemplate,
                             QWidget* parent)
    : dialog_(dialog), templateId_(dialogTemplate.id),
      caption_(bvui::toQString(dialogTemplate.caption)),
      hasCloseBox_((dialogTemplate.style & BvUiDialogStyle::SystemMenu) != 0),
      resizable_((dialogTemplate.style & BvUiDialogStyle::SizingBorder) != 0),
      window_(std::make_unique<BvUiDialogWindow>(*this, parent)) {
  BvUiControlEvents events;
  events.onButton = [this](int controlId) { onCommand(controlId); };
  events.onListSelect = [this](int controlId, int row) {
    dialog_.OnListItemSelected(controlId, row);
  };
  events.onListDoubleClick = [this](int controlId, int row) { onListDoubleClick(controlId, row); };
  events.onPlayState = [this](int controlId, int state) {
    dialog_.OnMediaPlayStateChange(controlId, state);
  };
  controls_ = bvuiBuildDialog(dialogTemplate, *window_, events);
  // The wrappers belong to items_, which is declared after window_, so they are destroyed before
  // the widgets they are attached to.
  for (const auto& [controlId, widget] : controls_.byId) {
    auto wrapper = std::make_unique<CBvUiWnd>();
    wrapper->Attach(widget);
    items_.emplace(controlId, std::move(wrapper));
  }
}

BvUiDialogRun::~BvUiDialogRun() = default;

void BvUiDialogRun::report(const QString& text) const {
  bvui::traceLine(QStringLiteral("[dialog %1] %2").arg(templateId_).arg(text));
}

int BvUiDialogRun::run() {
  report(caption_);
  // False from OnInitDialog leaves the focus as the handler set it.
  if (dialog_.OnInitDialog() && controls_.firstTabStop != nullptr)
    controls_.firstTabStop->setFocus(Qt::TabFocusReason);
  if (resizable_) {
    QSize minimum = window_->minimumSize();
    int width = minimum.width();
    int height = minimum.height();
    dialog_.OnGetMinTrackSize(width, height);
    window_->setMinimumSize(width, height);
  }
  // A dialog that ended itself in OnInitDialog never enters the loop.
  if (!ended_) {
    // The pump's first timer fires only once exec() processes events; leaving this block destroys
    // the pump, so no action runs after OnDestroy.
    std::optional<BvUiDialogActionPump> pump;
    if (BvUiAutomation* automation = bvuiAutomation())
      pump.emplace(*this, *automation);
    inLoop_ = true;
    const int loopResult = window_->exec();
    inLoop_ = false;
    // The loop's own result counts only when the window closed without end().
    if (!ended_)
      result_ = loopResult;
  }
  dialog_.OnDestroy();
  report(QStringLiteral("closed %1").arg(result_));
  return result_;
}

void BvUiDialogRun::end(int result) {
  ended_ = true;
  result_ = result;
  // Before the loop only the result is kept: end(IDOK) in OnInitDialog makes run() return IDOK.
  if (inLoop_)
    window_->done(result);
}

QWidget* BvUiDialogRun::control(int controlId) const {
  const auto found = controls_.byId.find(controlId);
  return found == controls_.byId.end() ? nullptr : found->second;
}

CBvUiWnd* BvUiDialogRun::item(int controlId) const {
  const auto found = items_.find(controlId);
  return found == items_.end() ? nullptr : found->second.get();
}

// Sent as a command, so the dialog may refuse and stay open.
void BvUiDialogRun::onCancelRequest() { dialog_.OnCommand(IDCANCEL); }

void BvUiDialogRun::onCloseRequest() { dialog_.OnClose(); }

void BvUiDialogRun::onCommand(int controlId) { dialog_.OnCommand(static_cast<UINT>(controlId)); }

void BvUiDialogRun::onMessage(UINT message, std::intptr_t wParam, std::intptr_t lParam) {
  dialog_.OnMessage(message, wParam, lParam);
}

bool BvUiDialogRun::preTranslateKey(BvUiKey key) { return dialog_.PreTranslateKey(key); }

void BvUiDialogRun::onListDoubleClick(int controlId, int item) {
  dialog_.OnListItemDoubleClicked(controlId, item);
}

void BvUiDialogRun::onSize(int width, int height) { dialog_.OnSize(width, height); }
