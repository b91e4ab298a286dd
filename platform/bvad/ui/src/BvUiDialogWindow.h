// The Qt window of a running dialog: routes Escape, the close box, Alt+F4 and size changes to
// the dialog object's handlers.
#pragma once

#include <QDialog>

class BvUiDialogRun;

class BvUiDialogWindow : public QDialog {
public:
  BvUiDialogWindow(BvUiDialogRun& run, QWidget* parent);
  ~BvUiDialogWindow() override;

  // Escape (from QDialog's key handling) comes here.
  void reject() override;

protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // Key pre-translation: keys meant for this window or its controls go to the dialog first.
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  BvUiDialogRun& run_;
};
