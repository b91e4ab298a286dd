// Feeds the automation source's actions to a running dialog. Each action runs from a zero timer
// inside the modal loop, so the dialog's own handlers run as they would for a user.
#include "ui/BvUiDialogActionPump.h"

#include <bvad/BvUiControls.h>

#include "ui/BvUiDialogRun.h"
#include "ui/BvUiQt.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTimer>

BvUiDialogActionPump::BvUiDialogActionPump(BvUiDialogRun& run, BvUiAutomation& automation)
    : run_(run), automation_(automation) {
  scheduleNext();
}

void BvUiDialogActionPump::scheduleNext() {
  QTimer::singleShot(0, &timerContext_, [this] { runNext(); });
}

void BvUiDialogActionPump::runNext() {
  if (run_.ended())
    return;
  const std::optional<BvUiDialogAction> action = automation_.nextDialogAction();
  if (!action)
    return closeWithoutActions();
  perform(*action);
  if (!run_.ended())
    scheduleNext();
}

// Escape first; a dialog that refuses it gets the close box if it has one; a dialog that stays
// open after that is left to its own code (a progress dialog ends when its work is done).
void BvUiDialogActionPump::closeWithoutActions() {
  run_.report(QStringLiteral("no further action: esc"));
  sendKey(BvUiKey::Escape);
  if (run_.ended())
    return;
  if (!run_.hasCloseBox())
    return;
  run_.report(QStringLiteral("still open: close"));
  run_.window().close();
}

void BvUiDialogActionPump::perform(const BvUiDialogAction& action) {
  switch (action.kind) {
    case BvUiDialogActionKind::Ok:
      if (action.text) {
        QWidget* edit = run_.firstEdit();
        if (edit == nullptr)
          return reportError(QStringLiteral("ok: the dialog has no edit box for the text"));
        CBvUiWnd wrapper;
        wrapper.Attach(edit);
        wrapper.SetWindowText(bvui::toBvString(QString::fromStdString(*action.text)));
      }
      return pressButton(IDOK);
    case BvUiDialogActionKind::Cancel: return pressButton(IDCANCEL);
    case BvUiDialogActionKind::Close:
      if (!run_.hasCloseBox())
        return reportError(QStringLiteral("close: the dialog has no close box"));
      run_.window().close();
      return;
    case BvUiDialogActionKind::Button: return pressButton(action.controlId);
    case BvUiDialogActionKind::Type:
      return replaceText(action.controlId, action.text.value_or(std::string()));
    case BvUiDialogActionKind::Key: return sendKey(action.key);
    case BvUiDialogActionKind::Shot: return saveShot(action.file);
  }
}

// A button is clicked like a user would; OK and Cancel without a button go to the dialog as
// commands, as a dialog's Return and Escape handling would.
void BvUiDialogActionPump::pressButton(int controlId) {
  auto* button = qobject_cast<QAbstractButton*>(run_.control(controlId));
  if (button == nullptr) {
    if (controlId == IDOK || controlId == IDCANCEL)
      return run_.onCommand(controlId);
    return reportError(QStringLiteral("no button %1").arg(controlId));
  }
  if (!button->isEnabled() || !button->isVisible())
    return reportError(QStringLiteral("button %1 is not enabled").arg(controlId));
  button->click();
}

void BvUiDialogActionPump::replaceText(int controlId, const std::string& utf8) {
  QWidget* control = run_.control(controlId);
  if (qobject_cast<QPlainTextEdit*>(control) == nullptr &&
      qobject_cast<QLineEdit*>(control) == nullptr)
    return reportError(QStringLiteral("no edit box %1").arg(controlId));
  run_.item(controlId)->SetWindowText(bvui::toBvString(QString::fromStdString(utf8)));
}

void BvUiDialogActionPump::sendKey(BvUiKey key) {
  QWidget* target = run_.window().focusWidget();
  if (target == nullptr)
    target = &run_.window();
  int code = Qt::Key_Escape;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
  QString text = QStringLiteral("\x1b");
  if (key == BvUiKey::Return) {
    code = Qt::Key_Return;
    text = QStringLiteral("\r");
  } else if (key == BvUiKey::AltF4) {
    code = Qt::Key_F4;
    modifiers = Qt::AltModifier;
    text.clear();
  }
  QKeyEvent press(QEvent::KeyPress, code, modifiers, text);
  QCoreApplication::sendEvent(target, &press);
  if (run_.ended())
    return;
  QKeyEvent release(QEvent::KeyRelease, code, modifiers, text);
  QCoreApplication::sendEvent(target, &release);
}

void BvUiDialogActionPump::saveShot(const std::string& file) {
  const QString path = QString::fromStdString(file);
  if (!run_.window().grab().save(path))
    return reportError(QStringLiteral("shot: cannot save %1").arg(path));
  run_.report(QStringLiteral("shot %1").arg(path));
}

void BvUiDialogActionPump::reportError(const QString& text) {
  run_.report(QStringLiteral("error: ") + text);
}
