// Message-box answers and dialog actions taken from the script ("@answer", "@dialog").
#pragma once

#include <bvad/BvUiAutomation.h>

#include <deque>

class ScriptReader;
class ScriptDiagnostics;

class ScriptAutomation : public BvUiAutomation {
public:
  ScriptAutomation(ScriptReader& reader, ScriptDiagnostics& diagnostics);

  // "@answer ok|cancel" on line lineNumber: waits for the next message box.
  void queueAnswer(BvUiMessageAnswer answer, int lineNumber);
  // Reports the answers that no message box took.
  void reportUnusedAnswers();

  BvUiMessageAnswer nextMessageAnswer() override;
  // The "@dialog" lines that follow in the script, one at a time; a line of another kind is
  // left for the command line, and the dialog is closed.
  std::optional<BvUiDialogAction> nextDialogAction() override;
  // At a terminal, the text asked for on the command line ("Text: "): a line is the text ("\n"
  // a line break), an empty line confirms the box as it is, Escape cancels. From a script, as
  // nextDialogAction.
  std::optional<BvUiDialogAction> nextTextDialogAction() override;
  // Escape while long work runs: a script's next line "@esc" (echoed after the busy line), or
  // the Esc key at a terminal.
  void escapeWatchStarted() override;
  bool escapePressed() override;
  void escapeWatchEnded() override;

private:
  struct QueuedAnswer {
    BvUiMessageAnswer answer;
    int lineNumber;
  };

  ScriptReader& reader_;
  ScriptDiagnostics& diagnostics_;
  std::deque<QueuedAnswer> answers_;
};
