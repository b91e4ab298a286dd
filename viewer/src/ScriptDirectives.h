// The directives that are not input: file menu, message-box answers, services, settings,
// waiting, dumping and rendering.
#pragma once

#include <string>
#include <string_view>

class ScriptAutomation;
class ScriptDiagnostics;
class ScriptReader;
struct ScriptLine;

class ScriptDirectives {
public:
  ScriptDirectives(ScriptReader& reader, ScriptAutomation& automation,
                   ScriptDiagnostics& diagnostics);

  // Runs the directive of line (which begins with "@"); a wrong one gives one line.
  void run(const ScriptLine& line);

private:
  struct Call;
  void runFileMenu(const Call& call);
  void runAnswer(const Call& call);
  void runRegistry(const Call& call);
  void runSelection(const Call& call);
  void runGrip(const Call& call);
  void runNotes(const Call& call);
  void runWait(const Call& call);
  void runDump(const Call& call);
  void runRender(const Call& call);

  ScriptReader& reader_;
  ScriptAutomation& automation_;
  ScriptDiagnostics& diagnostics_;
};
