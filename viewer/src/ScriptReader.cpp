// Reading script lines.
#include "ScriptReader.h"

#include "FileChecks.h"
#include "ScriptSyntax.h"
#include "TerminalLines.h"

#include <unistd.h>

#include <fstream>
#include <system_error>
#include <utility>

namespace {
constexpr std::string_view kEscapeDirective = "@esc";
}  // namespace

ScriptReader::ScriptReader(std::unique_ptr<LineInput> input, std::filesystem::path folder,
                           bool needsEcho, bool fromFile)
    : input_(std::move(input)), folder_(std::move(folder)), needsEcho_(needsEcho),
      fromFile_(fromFile) {}

std::unique_ptr<ScriptReader> ScriptReader::openFile(const std::string& file, std::string& error) {
  // Any readable file but a folder: a pipe such as <(...) is a script too.
  if (const std::string reason = unreadableFileReason(file); !reason.empty()) {
    error = "cannot read script \"" + file + "\": it " + reason;
    return nullptr;
  }
  // Binary mode leaves line ends as they are; readLine takes off a carriage return itself.
  auto stream = std::make_unique<std::ifstream>(file, std::ios::binary);
  if (!*stream) {
    error = "cannot read script \"" + file + "\": it cannot be opened";
    return nullptr;
  }
  // The error_code overload reports a failure in code instead of throwing. For "jobs/a.txt"
  // started in /home/u the folder becomes /home/u/jobs.
  std::error_code code;
  const std::filesystem::path folder = std::filesystem::absolute(file, code).parent_path();
  // The constructor is private, so std::make_unique could not reach it.
  return std::unique_ptr<ScriptReader>(
      new ScriptReader(fileLineInput(std::move(stream)), folder, true, true));
}

std::unique_ptr<ScriptReader> ScriptReader::standardInput() {
  std::error_code code;
  const bool terminal = isatty(STDIN_FILENO) != 0;
  // Terminal line input needs both ends to be a terminal, while the echo depends on standard input
  // alone.
  std::unique_ptr<LineInput> input =
      terminal && isatty(STDOUT_FILENO) != 0 ? terminalLines() : standardInputLines();
  return std::unique_ptr<ScriptReader>(
      new ScriptReader(std::move(input), std::filesystem::current_path(code), !terminal, false));
}

std::optional<ScriptLine> ScriptReader::readLine() {
  std::string text;
  if (!input_->readLine(text))
    return std::nullopt;
  // Comment and blank lines count too, so a reported number matches the line in the script.
  ++lineNumber_;
  if (!text.empty() && text.back() == '\r')
    text.pop_back();
  // A UTF-8 byte order mark left in place would keep a first line such as "@new" from starting
  // with "@".
  if (lineNumber_ == 1 && text.starts_with("\xEF\xBB\xBF"))
    text.erase(0, 3);
  return ScriptLine{lineNumber_, std::move(text)};
}

std::optional<ScriptLine> ScriptReader::next() {
  // The exchange empties peeked_; merely moving from it would leave it engaged, and the same line
  // would be handed out again.
  if (peeked_)
    return std::exchange(peeked_, std::nullopt);
  return readLine();
}

// Comments passed over are consumed for good. The pointer refers to peeked_, so it holds only
// until next() or escapePressed() takes the line.
const ScriptLine* ScriptReader::peekPastComments() {
  while (true) {
    if (!peeked_)
      peeked_ = readLine();
    if (!peeked_)
      return nullptr;
    if (!isComment(peeked_->text))
      return &*peeked_;
    peeked_.reset();
  }
}

// In a script file, a matching line is consumed and so counts as one press; any other line stays
// in peeked_ for next(). "@esc" must stand alone, since the rest after the word is compared with
// an empty text.
bool ScriptReader::escapePressed() {
  if (!fromFile_)
    return input_->escapePressed();
  const ScriptLine* line = peekPastComments();
  if (line == nullptr ||
      script::splitWord(line->text) != std::pair(kEscapeDirective, std::string_view()))
    return false;
  peeked_.reset();
  return true;
}

std::string ScriptReader::resolve(const std::string& path) const {
  const std::filesystem::path given(path);
  // An absolute path ignores the folder. Normalizing works on the text alone: "../a" in /jobs/x
  // gives /jobs/a, without looking at the disk.
  return (given.is_absolute() ? given : folder_ / given).lexically_normal().string();
}

bool ScriptReader::isComment(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  return first != std::string::npos && text[first] == '#';
}
