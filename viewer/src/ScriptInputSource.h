// The editor's input source over a script: input lines become input events, directives that
// stand in for menus and services run here.
#pragma once

#include <bvad/BvEdInput.h>

#include <string>

class ScriptDirectives;
class ScriptDiagnostics;
class ScriptReader;
struct ScriptLine;

class ScriptInputSource : public BvEdInputSource {
public:
  ScriptInputSource(ScriptReader& reader, ScriptDirectives& directives,
                    ScriptDiagnostics& diagnostics);

  // The next input event; none at the end of the script.
  std::optional<BvEdInputEvent> nextInput() override;

private:
  // The event of an input line, or none when the line was a directive (run) or was wrong
  // (reported).
  std::optional<BvEdInputEvent> inputOf(const ScriptLine& line);
  std::optional<BvEdInputEvent> directiveInput(const ScriptLine& line);
  void echo(const std::string& text) const;

  ScriptReader& reader_;
  ScriptDirectives& directives_;
  ScriptDiagnostics& diagnostics_;
};
