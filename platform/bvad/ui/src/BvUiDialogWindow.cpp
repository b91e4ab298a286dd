// The Qt window of a running dialog.
#include "BvUiDialogWindow.h"

#include "BvUiDialogRun.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QResizeEvent>

#include <QApplication>

#include <optional>

namespace {

// The keys a dialog can pre-translate.
std::optional<BvUiKey> translatedKey(const QKeyEvent& key) {
  if (key.key() == Qt::Key_Escape)
    return BvUiKey::Escape;
  // Control may come with other modifiers: Ctrl+Shift+Return is CtrlReturn too.
  if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)
    return (key.modifiers() & Qt::ControlModifier) != 0 ? BvUiKey::CtrlReturn : BvUiKey::Return;
  // Alt must be the only modifier here, so Alt+Shift+F4 is not translated.
  if (key.key() == Qt::Key_F4 && key.modifiers() == Qt::AltModifier)
    return BvUiKey::AltF4;
  return std::nullopt;
}

}  // namespace

BvUiDialogWindow::BvUiDialogWindow(BvUiDialogRun& run, QWidget* parent)
    : QDialog(parent), run_(run) {
  // A filter on the application sees a key before the focused control does; one on this window
  // would miss keys sent to its children.
  qApp->installEventFilter(this);
}

BvUiDialogWindow::~BvUiDialogWindow() { qApp->removeEventFilter(this); }

bool BvUiDialogWindow::eventFilter(QObject* watched, QEvent* event) {
  // Keys for other windows, such as a nested dialog, are left alone; the widget test must come
  // before the cast.
  if (event->type() != QEvent::KeyPress || !watched->isWidgetType() ||
      static_cast<QWidget*>(watched)->window() != this)
    return QDialog::eventFilter(watched, event);
  const std::optional<BvUiKey> key = translatedKey(*static_cast<QKeyEvent*>(event));
  // True swallows the key; one without a translation goes on as usual.
  return key && run_.preTranslateKey(*key);
}

// QDialog::reject is not called, so the window stays open unless the handler ends the run.
void BvUiDialogWindow::reject() { run_.onCancelRequest(); }

void BvUiDialogWindow::closeEvent(QCloseEvent* event) {
  // The window ends through EndDialog only, so a dialog can refuse to close.
  event->ignore();
  run_.onCloseRequest();
}

void BvUiDialogWindow::keyPressEvent(QKeyEvent* event) {
  // Covers key events that reach the window as plain keys, such as those sent by the action pump.
  if (event->key() == Qt::Key_F4 && event->modifiers() == Qt::AltModifier) {
    event->accept();
    run_.onCloseRequest();
    return;
  }
  QDialog::keyPressEvent(event);
}

void BvUiDialogWindow::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  run_.onSize(event->size().width(), event->size().height());
}
