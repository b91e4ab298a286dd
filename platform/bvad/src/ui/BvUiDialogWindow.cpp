// The Qt window of a running dialog.
#include "ui/BvUiDialogWindow.h"

#include "ui/BvUiDialogRun.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QResizeEvent>

BvUiDialogWindow::BvUiDialogWindow(BvUiDialogRun& run, QWidget* parent)
    : QDialog(parent), run_(run) {}

// QDialog::reject() is not called, since it would close the window before the dialog could decide.
void BvUiDialogWindow::reject() { run_.onCancelRequest(); }

void BvUiDialogWindow::closeEvent(QCloseEvent* event) {
  // The window ends through EndDialog only, so a dialog can refuse to close.
  event->ignore();
  run_.onCloseRequest();
}

void BvUiDialogWindow::keyPressEvent(QKeyEvent* event) {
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
