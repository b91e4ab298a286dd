// Message boxes: printed and answered by the automation source in headless mode, real boxes
// otherwise; always shown on the user-interface thread.
#include <bvad/BvUiMessageBox.h>

#include <bvad/BvUiAutomation.h>
#include <bvad/BvUiFrame.h>

#include "ui/BvUiQt.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>

namespace {

// Shows a message box and gives back IDOK or IDCANCEL, writing both the message and the answer to
// the transcript. bvuiMessageBox moves the call to the application's thread if needed;
// showOnUiThread then takes the answer from the automation source, from a real box, or defaults to
// OK when there is neither a source nor a display.
void report(const QString& title, const QString& text) {
  bvui::transcriptLine(QStringLiteral("[message %1] %2").arg(title, text));
}

int answerFromAutomation(BvUiAutomation& automation, const BvString& text, const BvString& title,
                         BvUiMessageButtons buttons) {
  automation.messageBoxShown(text, title, buttons);
  switch (automation.nextMessageAnswer()) {
    case BvUiMessageAnswer::Ok: return IDOK;
    // A box with only OK gives OK whichever way it is dismissed.
    case BvUiMessageAnswer::Cancel:
      return buttons == BvUiMessageButtons::OkCancel ? IDCANCEL : IDOK;
    case BvUiMessageAnswer::None: break;
  }
  report(bvui::toQString(title), QStringLiteral("no answer waiting: OK"));
  return IDOK;
}

int runMessageBox(HWND owner, const QString& text, const QString& title,
                  BvUiMessageButtons buttons) {
  QWidget* parent = owner != nullptr ? bvui::widgetOf(owner) : bvui::widgetOf(kpsw_bvadMainWnd());
  QMessageBox box(QMessageBox::Information, title, text, QMessageBox::NoButton, parent);
  QPushButton* ok = box.addButton(QMessageBox::Ok);
  box.setDefaultButton(ok);
  // Escape and the close box press the escape button: OK in a box with only OK, replaced by Cancel
  // once that button is added.
  box.setEscapeButton(ok);
  if (buttons == BvUiMessageButtons::OkCancel)
    box.setEscapeButton(box.addButton(QMessageBox::Cancel));
  box.exec();
  return box.clickedButton() == ok ? IDOK : IDCANCEL;
}

int showOnUiThread(HWND owner, const BvString& text, const BvString& title,
                   BvUiMessageButtons buttons) {
  const QString qtitle = bvui::toQString(title);
  const QString qtext = bvui::toQString(text);
  // Line breaks are escaped for the transcript only; the box and the automation source get the
  // text as it came.
  report(qtitle, bvui::escapeLineBreaks(qtext));
  int result = IDOK;
  // Automation is asked first, so an installed source answers even when a real box could be shown.
  if (BvUiAutomation* automation = bvuiAutomation())
    result = answerFromAutomation(*automation, text, title, buttons);
  else if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
    report(qtitle, QStringLiteral("no answer waiting: OK"));  // no display to show a box on
  else
    result = runMessageBox(owner, qtext, qtitle, buttons);
  report(qtitle, result == IDOK ? QStringLiteral("-> OK") : QStringLiteral("-> Cancel"));
  return result;
}

}  // namespace

int bvuiMessageBox(HWND owner, const BvString& text, const BvString& title,
                   BvUiMessageButtons buttons) {
  QCoreApplication* application = QCoreApplication::instance();
  // A blocking queued call to the caller's own thread would deadlock, so that case is called
  // directly. It also covers a process without an application object.
  if (application == nullptr || QThread::currentThread() == application->thread())
    return showOnUiThread(owner, text, title, buttons);
  int result = IDOK;
  // The caller waits until the box is answered, which keeps the captured references valid and
  // result set before it is read. The application's thread must be running its event loop, or the
  // wait does not end.
  QMetaObject::invokeMethod(
      application, [&] { result = showOnUiThread(owner, text, title, buttons); },
      Qt::BlockingQueuedConnection);
  return result;
}
