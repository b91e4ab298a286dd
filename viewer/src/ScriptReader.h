// The lines of a script, from a file or from standard input, with their numbers.
#pragma once

#include "LineInput.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

struct ScriptLine {
  int number = 0;
  std::string text;  // without the line end
};

class ScriptReader {
public:
  // The script in file; null with one line in error when it cannot be read.
  [[nodiscard]] static std::unique_ptr<ScriptReader> openFile(const std::string& file,
                                                              std::string& error);
  // Standard input; relative paths are taken from the working folder.
  [[nodiscard]] static std::unique_ptr<ScriptReader> standardInput();

  // The next line, or none at the end.
  std::optional<ScriptLine> next();
  // The next line that is not a comment, left in place; none at the end.
  const ScriptLine* peekPastComments();

  // A path of the script, relative to the script's folder.
  std::string resolve(const std::string& path) const;

  static bool isComment(const std::string& text);

  // False for a terminal, which shows what the user types by itself.
  bool needsEcho() const { return needsEcho_; }

  // While long work watches for Escape: a script file's next line "@esc" is taken as a press
  // of Escape, and at a terminal the Esc key is (standard input from a pipe gives none).
  void beginEscapeWatch() { input_->beginEscapeWatch(); }
  [[nodiscard]] bool escapePressed();
  void endEscapeWatch() { input_->endEscapeWatch(); }

private:
  ScriptReader(std::unique_ptr<LineInput> input, std::filesystem::path folder, bool needsEcho,
               bool fromFile);
  std::optional<ScriptLine> readLine();

  std::unique_ptr<LineInput> input_;
  std::filesystem::path folder_;
  std::optional<ScriptLine> peeked_;
  int lineNumber_ = 0;
  bool needsEcho_;
  bool fromFile_;
};
