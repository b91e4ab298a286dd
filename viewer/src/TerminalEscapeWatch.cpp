// Watching standard input's terminal for the Esc key without waiting for a line.
#include "TerminalEscapeWatch.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>

namespace {
constexpr char kEscapeKey = '\x1b';
}  // namespace

void TerminalEscapeWatch::begin() {
  termios settings{};
  // A second begin must not store the changed settings over the original ones. When standard input
  // is no terminal, saved_ stays empty and the other methods do nothing.
  if (saved_ || ::tcgetattr(STDIN_FILENO, &settings) != 0)
    return;
  saved_ = settings;
  // Without ICANON keys arrive before Enter is pressed.
  settings.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
  settings.c_cc[VMIN] = 0;
  settings.c_cc[VTIME] = 0;
  ::tcsetattr(STDIN_FILENO, TCSANOW, &settings);
}

bool TerminalEscapeWatch::escapePressed() const {
  if (!saved_)
    return false;
  bool pressed = false;
  pollfd input{STDIN_FILENO, POLLIN, 0};
  char keys[64];
  // Everything waiting is read, so other keys typed meanwhile are dropped.
  while (::poll(&input, 1, 0) > 0 && (input.revents & POLLIN) != 0) {
    const ssize_t n = ::read(STDIN_FILENO, keys, sizeof keys);
    if (n <= 0)
      break;
    pressed = pressed || std::find(keys, keys + n, kEscapeKey) != keys + n;
  }
  return pressed;
}

void TerminalEscapeWatch::end() {
  if (saved_)
    ::tcsetattr(STDIN_FILENO, TCSANOW, &*saved_);
  // Clearing lets a later begin save the settings afresh.
  saved_.reset();
}
