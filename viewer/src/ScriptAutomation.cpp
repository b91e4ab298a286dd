// Automation over the script's lines.
#include "ScriptAutomation.h"

#include "ScriptDiagnostics.h"
#include "ScriptReader.h"
#include "ScriptSyntax.h"

#include <bvad/BvEdPrompt.h>
#include <bvad/BvTranscript.h>
#include <bvad/BvUtf8.h>

namespace {
// Feeds message boxes and dialogs from the script. Answers are queued ahead, and each box takes
// the oldest one; dialog actions are not queued but pulled from the reader when a dialog asks, so
// they must stand right after the line that opened it. Lines that are wrong go to the diagnostics
// with their own number. Text boxes and Escape behave differently at a terminal, which is told
// apart by the reader not needing an echo.
constexpr std::string_view kDialogDirective = "@dialog";

// What follows "@dialog" and its blanks, as written: a typed text keeps its trailing blanks.
std::string_view actionText(std::string_view line) {
  const std::size_t start = line.find(kDialogDirective) + kDialogDirective.size();
  const std::size_t action = line.find_first_not_of(" \t", start);
  return action == std::string_view::npos ? std::string_view() : line.substr(action);
}

const char* answerText(BvUiMessageAnswer answer) {
  switch (answer) {
    case BvUiMessageAnswer::Cancel: return "cancel";
    case BvUiMessageAnswer::OkChecked: return "ok check";
    default: return "ok";
  }
}
}  // namespace

ScriptAutomation::ScriptAutomation(ScriptReader& reader, ScriptDiagnostics& diagnostics)
    : reader_(reader), diagnostics_(diagnostics) {}

void ScriptAutomation::queueAnswer(BvUiMessageAnswer answer, int lineNumber) {
  answers_.push_back({answer, lineNumber});
}

void ScriptAutomation::reportUnusedAnswers() {
  for (const QueuedAnswer& unused : answers_)
    diagnostics_.report(unused.lineNumber, std::string("@answer ") + answerText(unused.answer) +
                                               " was not used by any message box");
  // Emptied so that a second call does not report the same answers again.
  answers_.clear();
}

BvUiMessageAnswer ScriptAutomation::nextMessageAnswer() {
  // None tells the caller that the script has no answer for this box; it is not the same as a
  // queued cancel.
  if (answers_.empty())
    return BvUiMessageAnswer::None;
  const BvUiMessageAnswer answer = answers_.front().answer;
  answers_.pop_front();
  return answer;
}

std::optional<BvUiDialogAction> ScriptAutomation::nextDialogAction() {
  while (const ScriptLine* line = reader_.peekPastComments()) {
    const auto [word, rest] = script::splitWord(line->text);
    if (word != kDialogDirective)
      return std::nullopt;
    // The line is only peeked at until it is known to be a dialog line, so a line of another kind
    // stays in the reader. It is copied here because the text is still needed after the reader has
    // moved on.
    const ScriptLine taken = *reader_.next();
    if (script::holdsNul(taken.text)) {
      diagnostics_.report(taken.number, script::kNulLineMessage);
      continue;
    }
    const BvUiDialogActionParse parse = bvuiParseDialogAction(actionText(taken.text));
    if (parse.action)
      return parse.action;
    // A line that does not parse is used up and reported, and the loop tries the next one, so one
    // mistake does not close the dialog.
    diagnostics_.report(taken.number, "@dialog " + parse.error);
  }
  return std::nullopt;
}

void ScriptAutomation::escapeWatchStarted() { reader_.beginEscapeWatch(); }

bool ScriptAutomation::escapePressed() {
  if (!reader_.escapePressed())
    return false;
  if (reader_.needsEcho())
    bvTranscriptWrite("@esc");
  return true;
}

void ScriptAutomation::escapeWatchEnded() { reader_.endEscapeWatch(); }

std::optional<BvUiDialogAction> ScriptAutomation::nextTextDialogAction() {
  if (reader_.needsEcho())
    return nextDialogAction();
  BvString text;
  switch (bvedGetString(L"\nText: ", text)) {
    case RTNORM: {
      const std::string line = bvToUtf8(text);
      // The typed text is put into the form of a dialog line: "abc" becomes "ok abc", and an empty
      // line a bare "ok", which leaves the text as it is.
      return bvuiParseDialogAction(line.empty() ? "ok" : "ok " + line).action;
    }
    case RTCAN: return bvuiParseDialogAction("cancel").action;
    default: return std::nullopt;
  }
}
