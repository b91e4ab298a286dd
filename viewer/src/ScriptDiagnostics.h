// The script's own messages: one line each, with the number of the line they are about; and
// the failures that make the run's exit status 1.
#pragma once

#include <string>

class ScriptDiagnostics {
public:
  // "line N: MESSAGE" on the transcript.
  void report(int lineNumber, const std::string& message);
  int count() const { return count_; }

  // A file operation failed (the drawing to start with, @open, @save, @saveas, @render); the
  // host printed why.
  void noteFailure() { ++failures_; }
  int failureCount() const { return failures_; }

private:
  int count_ = 0;
  int failures_ = 0;
};
