// The Esc key at a terminal while long work runs, between two lines read by the line editor.
#pragma once

#include <termios.h>

#include <optional>

class TerminalEscapeWatch {
public:
  // Keys are read one by one, without echo, until end; signal keys keep working.
  void begin();
  // Whether Esc was among the keys typed since the last look; other keys are dropped.
  [[nodiscard]] bool escapePressed() const;
  // The terminal as it was at begin.
  void end();

private:
  std::optional<termios> saved_;
};
