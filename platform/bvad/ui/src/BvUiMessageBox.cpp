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

int answerFromAutomation(BvUiAutomation& automation, const BvString& text, const BvString& title,
                         BvUiMessageButtons buttons) {
  automation.messageBoxShown(text, title, buttons);
  switch (automation.nextMessageAnswer()) {
    case BvUiMessageAnswer::Ok:
    case BvUiMessageAnswer::OkChecked: return IDOK;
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
  report(qtitle, bvui::escapeLineBreaks(qtext));
  int result = IDOK;
  if (BvUiAutomation* automation = bvuiAutomation())
    result = answerFromAutomation(*automation, text, title, buttons);
  else if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
    report(qtitle, QStringLiteral("no answer waiting: OK"));  // no display to show a box on
  else
    result = runMessageBox(owner, qtext, qtitle, buttons);
  report(qtitle, result == IDOK ? QStringLiteral("-> OK") : QStringLiteral("-> Cancel"));
  return result;
}

bool runCheckBox(HWND owner, const QString& text, const QString& label) {
  QWidget* parent = owner != nullptr ? bvui::widgetOf(owner) : bvui::widgetOf(kpsw_bvadMainWnd());
  QMessageBox box(QMessageBox::Information, QString(), text, QMessageBox::Ok, parent);
  auto* check = new QCheckBox(label, &box);
  box.setCheckBox(check);
  box.exec();
  return check->isChecked();
}

bool showCheckBoxOnUiThread(HWND owner, const BvString& text, const BvString& checkLabel) {
  const QString qtext = bvui::toQString(text);
  const QString label = bvui::toQString(checkLabel);
  bool checked = false;
  if (BvUiAutomation* automation = bvuiAutomation()) {
    const BvUiMessageAnswer answer = automation->nextMessageAnswer();
    checked = answer == BvUiMessageAnswer::OkChecked;
    if (answer == BvUiMessageAnswer::None)
      report(QString(), QStringLiteral("no answer waiting: OK"));
  } else if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) {
    checked = runCheckBox(owner, qtext, label);
  }
  report(QString(), QStringLiteral("%1 [%2: %3]")
                        .arg(bvui::escapeLineBreaks(qtext), label,
                             checked ? QStringLiteral("checked") : QStringLiteral("unchecked")));
  return checked;
}

}  // namespace

bool bvuiMessageBoxWithCheck(HWND owner, const BvString& text, const BvString& checkLabel) {
  QCoreApplication* application = QCoreApplication::instance();
  if (application == nullptr || QThread::currentThread() == application->thread())
    return showCheckBoxOnUiThread(owner, text, checkLabel);
  bool checked = false;
  QMetaObject::invokeMethod(
      application, [&] { checked = showCheckBoxOnUiThread(owner, text, checkLabel); },
      Qt::BlockingQueuedConnection);
  return checked;
}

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
