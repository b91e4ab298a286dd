// The window's input dropped while long work runs, with Escape taken from it.
#pragma once

#include <QObject>

class BvUiInputHold : public QObject {
public:
  // Filters the application's events from now until it is destroyed.
  BvUiInputHold();
  ~BvUiInputHold() override;
  BvUiInputHold(const BvUiInputHold&) = delete;
  BvUiInputHold& operator=(const BvUiInputHold&) = delete;

  // Lets the window repaint and take input; true when Escape was pressed meanwhile.
  [[nodiscard]] bool escapePressed();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  bool pressed_ = false;
};
