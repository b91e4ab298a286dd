// Long work on the user-interface thread that the user may stop with Escape.
#pragma once

#include <chrono>
#include <memory>
#include <string>

class BvUiInputHold;

// Once the work has run for a second, prints its busy line on the command line; from then on
// Escape is taken: from the automation (a script's "@esc" line, the Esc key at a terminal), or,
// in the window, a press of the Esc key, while the window's other input is dropped and its
// painting goes on. Off the user-interface thread it does nothing.
class BvUiBusyLine {
public:
  // line: the message, like every message beginning with a line break.
  explicit BvUiBusyLine(std::wstring line);
  ~BvUiBusyLine();
  BvUiBusyLine(const BvUiBusyLine&) = delete;
  BvUiBusyLine& operator=(const BvUiBusyLine&) = delete;

  // Asked now and then by the work; true once Escape was pressed.
  [[nodiscard]] bool escapePressed();

private:
  void show();

  std::wstring line_;
  bool watching_;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  bool shown_ = false;
  bool pressed_ = false;
  std::unique_ptr<BvUiInputHold> hold_;
};
