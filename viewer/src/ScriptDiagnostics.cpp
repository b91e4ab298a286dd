// Script messages go to the transcript, where the rest of the run is.
#include "ScriptDiagnostics.h"

#include <bvad/BvTranscript.h>

void ScriptDiagnostics::report(int lineNumber, const std::string& message) {
  ++count_;
  bvTranscriptLine("line " + std::to_string(lineNumber) + ": " + message);
}
