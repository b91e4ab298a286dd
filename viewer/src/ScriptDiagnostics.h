// The script's own messages: one line each, with the number of the line they are about.
#pragma once

#include <string>

class ScriptDiagnostics {
public:
  // "line N: MESSAGE" on the transcript.
  void report(int lineNumber, const std::string& message);
  int count() const { return count_; }

private:
  int count_ = 0;
};
