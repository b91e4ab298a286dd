// The lines a person types at a terminal: line editing, history and Tab completion of command
// names (libedit), read while the event loop runs.
#pragma once

#include "LineInput.h"

#include <memory>

// For standard input and output both on a terminal. The prompt the host printed is handed to
// the line editor, so that editing redraws it; it is printed again when something was printed
// after it. Ctrl-C, and Ctrl-\ while the editor owns the terminal, give "@esc" (Escape), at
// once or when the next line is read, and never end the program; Ctrl-D on an empty line gives
// "@esc" inside a command and "QUIT" at the command prompt.
std::unique_ptr<LineInput> terminalLines();
