// Where script lines come from: a file, or standard input read while the event loop runs.
#pragma once

#include <memory>
#include <string>

class LineInput {
public:
  virtual ~LineInput() = default;
  // The next line without its line feed; false at the end.
  virtual bool readLine(std::string& line) = 0;

  // While long work watches for Escape: whether the user pressed it since the last call,
  // without waiting. By default nothing is pressed.
  virtual void beginEscapeWatch() {}
  [[nodiscard]] virtual bool escapePressed() { return false; }
  virtual void endEscapeWatch() {}
};

// The lines of a file opened already.
std::unique_ptr<LineInput> fileLineInput(std::unique_ptr<std::istream> file);

// The lines of standard input. While no whole line is there, the user-interface thread runs
// its event loop (when there is an application), so that timers, posted messages and worker
// threads reporting back keep working while the user thinks.
std::unique_ptr<LineInput> standardInputLines();
