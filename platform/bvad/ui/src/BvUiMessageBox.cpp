// Message boxes: printed and answered by the automation source in headless mode, real boxes
// otherwise; always shown on the user-interface thread.
#include <bvad/BvUiMessageBox.h>

#include <bvad/BvUiAutomation.h>
#include <bvad/BvUiFrame.h>

#include "BvUiQt.h"

#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>

namespace {

// "[message TITLE] TEXT", or "[message] TEXT" for a box without a title.
void report(const QString& title, const QString& text) {
  const QString tag =
      title.isEmpty() ? QStringLiteral("[message]") : QStringLiteral("[message %1]").arg(title);
  bvui::traceLine(tag + QLatin1Char(' ') + text);
}

// The result of a box's accepting button (OK, Yes) and of its other one (Cancel, No).
int acceptedResult(BvUiMessageButtons buttons) {
  return buttons == BvUiMessageButtons::YesNo ? IDYES : IDOK;
}
int declinedResult(BvUiMessageButtons buttons) {
  switch (buttons) {
    case BvUiMessageButtons::OkCancel: return IDCANCEL;
    case BvUiMessageButtons::YesNo: return IDNO;
    // A box with only OK gives OK whichever way it is dismissed.
    case BvUiMessageButtons::Ok: break;
  }
  return IDOK;
}

QString resultWord(int result) {
  switch (result) {
    case IDYES: return QStringLiteral("Yes");
    case IDNO: return QStringLiteral("No");
    case IDCANCEL: return QStringLiteral("Cancel");
    default: return QStringLiteral("OK");
  }
}

// What a box nobody answers gives: OK, and No for a Yes/No box, whose question is one for a
// person to answer.
int unansweredResult(BvUiMessageButtons buttons) {
  // An OK/Cancel box that nobody answers therefore counts as accepted.
  return buttons == BvUiMessageButtons::YesNo ? IDNO : IDOK;
}

int answerFromAutomation(BvUiAutomation& automation, const BvString& text, const BvString& title,
                         BvUiMessageButtons buttons) {
  // The automation is told of the box before it is asked for the answer.
  automation.messageBoxShown(text, title, buttons);
  switch (automation.nextMessageAnswer()) {
    case BvUiMessageAnswer::Ok:
    // A plain message has no check box, so OkChecked counts as OK here.
    case BvUiMessageAnswer::OkChecked: return acceptedResult(buttons);
    // Cancel means the declining button, whatever its label: No for a Yes/No box, and still OK for
    // a box with only OK.
    case BvUiMessageAnswer::Cancel: return declinedResult(buttons);
    case BvUiMessageAnswer::None: break;
  }
  const int unanswered = unansweredResult(buttons);
  report(bvui::toQString(title), QStringLiteral("no answer waiting: ") + resultWord(unanswered));
  return unanswered;
}

int runMessageBox(HWND owner, const QString& text, const QString& title,
                  BvUiMessageButtons buttons) {
  // A box without an owner is placed over the host's main frame.
  QWidget* parent = owner != nullptr ? bvui::widgetOf(owner) : bvui::widgetOf(kpsw_bvadMainWnd());
  QMessageBox box(QMessageBox::Information, title, text, QMessageBox::NoButton, parent);
  const bool yesNo = buttons == BvUiMessageButtons::YesNo;
  QPushButton* ok = box.addButton(yesNo ? QMessageBox::Yes : QMessageBox::Ok);
  box.setDefaultButton(ok);
  // Escape and the window's close button press OK unless a Cancel or No button is added below and
  // takes over that role.
  box.setEscapeButton(ok);
  if (buttons == BvUiMessageButtons::OkCancel)
    box.setEscapeButton(box.addButton(QMessageBox::Cancel));
  if (yesNo)
    box.setEscapeButton(box.addButton(QMessageBox::No));
  box.exec();
  return box.clickedButton() == ok ? acceptedResult(buttons) : declinedResult(buttons);
}

// Leaves a trace of the whole exchange: first the text on one line, then the result. A Yes/No box
// titled T that is accepted ends with "[message T] -> Yes". The result is the same kind of value
// whether automation, a person or nobody answered.
int showOnUiThread(HWND owner, const BvString& text, const BvString& title,
                   BvUiMessageButtons buttons) {
  const QString qtitle = bvui::toQString(title);
  const QString qtext = bvui::toQString(text);
  report(qtitle, bvui::escapeLineBreaks(qtext));
  // Stands as the result when there is neither automation nor a display to show the box on.
  int result = unansweredResult(buttons);
  // Automation comes first, so no real box opens while it is set, even where a QApplication
  // exists.
  if (BvUiAutomation* automation = bvuiAutomation())
    result = answerFromAutomation(*automation, text, title, buttons);
  else if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
    report(qtitle, QStringLiteral("no answer waiting: ") + resultWord(result));  // no display
  else
    result = runMessageBox(owner, qtext, qtitle, buttons);
  report(qtitle, QStringLiteral("-> ") + resultWord(result));
  return result;
}

// The box has a single button, so only the check mark counts, however the box was closed. The
// check box belongs to the box and must be read before that goes out of scope.
bool runCheckBox(HWND owner, const QString& text, const QString& label) {
  QWidget* parent = owner != nullptr ? bvui::widgetOf(owner) : bvui::widgetOf(kpsw_bvadMainWnd());
  QMessageBox box(QMessageBox::Information, QString(), text, QMessageBox::Ok, parent);
  auto* check = new QCheckBox(label, &box);
  box.setCheckBox(check);
  box.exec();
  return check->isChecked();
}

// Unlike showOnUiThread, this writes the text and the outcome as one line, after the answer is
// known. Without automation or a display the mark counts as unchecked.
bool showCheckBoxOnUiThread(HWND owner, const BvString& text, const BvString& checkLabel) {
  const QString qtext = bvui::toQString(text);
  const QString label = bvui::toQString(checkLabel);
  bool checked = false;
  if (BvUiAutomation* automation = bvuiAutomation()) {
    const BvUiMessageAnswer answer = automation->nextMessageAnswer();
    // Only OkChecked ticks the mark; Ok, Cancel and a missing answer all leave it unticked.
    checked = answer == BvUiMessageAnswer::OkChecked;
    if (answer == BvUiMessageAnswer::None)
      report(QString(), QStringLiteral("no answer waiting: OK"));
  } else if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) {
    checked = runCheckBox(owner, qtext, label);
  }
  // All three values go into one arg call, which fills the places in a single pass, so a "%1"
  // inside the message text is not taken for a place to fill.
  report(QString(), QStringLiteral("%1 [%2: %3]")
                        .arg(bvui::escapeLineBreaks(qtext), label,
                             checked ? QStringLiteral("checked") : QStringLiteral("unchecked")));
  return checked;
}

}  // namespace

bool bvuiMessageBoxWithCheck(HWND owner, const BvString& text, const BvString& checkLabel) {
  QCoreApplication* application = QCoreApplication::instance();
  // On the application's own thread the box must be shown directly: a blocking queued call to the
  // same thread would wait for itself for ever. Without an application there is no thread to hand
  // it to.
  if (application == nullptr || QThread::currentThread() == application->thread())
    return showCheckBoxOnUiThread(owner, text, checkLabel);
  bool checked = false;
  // The caller sleeps until the user-interface thread has run the function, which keeps the
  // captured references valid. That thread must therefore be handling events and must not be
  // waiting for the caller.
  QMetaObject::invokeMethod(
      application, [&] { checked = showCheckBoxOnUiThread(owner, text, checkLabel); },
      Qt::BlockingQueuedConnection);
  return checked;
}

// Can be called from any thread, by the same hand-over as bvuiMessageBoxWithCheck; a worker thread
// stays blocked until the box is answered.
int bvuiMessageBox(HWND owner, const BvString& text, const BvString& title,
                   BvUiMessageButtons buttons) {
  QCoreApplication* application = QCoreApplication::instance();
  if (application == nullptr || QThread::currentThread() == application->thread())
    return showOnUiThread(owner, text, title, buttons);
  int result = IDOK;
  QMetaObject::invokeMethod(
      application, [&] { result = showOnUiThread(owner, text, title, buttons); },
      Qt::BlockingQueuedConnection);
  return result;
}
