// The directives that are not input: file menu, message-box answers, services, settings,
// waiting, dumping and rendering.
#pragma once

#include <string>
#include <string_view>

class ScriptAutomation;
class ScriptDiagnostics;
class ScriptFileMenu;
class ScriptReader;
struct ScriptLine;

class ScriptDirectives {
public:
  // The file directives run fileMenu's actions, as the typed file commands do.
  ScriptDirectives(ScriptReader& reader, ScriptAutomation& automation,
                   ScriptDiagnostics& diagnostics, ScriptFileMenu& fileMenu);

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
  ScriptFileMenu& fileMenu_;
};
