// The File menu of script and terminal runs: the file directives' actions, and the same for the
// typed file commands, which ask for a name on the command line.
#pragma once

#include "FileCommands.h"

#include <bvad/BvString.h>

#include <string_view>

class BvApDocument;
class ScriptDiagnostics;
class ScriptReader;

class ScriptFileMenu : public FileMenu {
public:
  ScriptFileMenu(const ScriptReader& reader, ScriptDiagnostics& diagnostics);

  // What @new, @open PATH, @save and @saveas PATH do (PATH relative to the script's folder):
  // the host's line on failure, which also makes the exit status 1.
  void newDrawing();
  void openDrawing(std::string_view path);
  void saveDrawing(BvApDocument& document);
  void saveDrawingAs(BvApDocument& document, std::string_view path);
  // The path of a drawing named in the script.
  [[nodiscard]] BvString resolve(std::string_view path) const;

  void runNew() override;
  void runOpen() override;
  void runSave() override;
  void runSaveAs() override;
  void runClose() override;

private:
  const ScriptReader& reader_;
  ScriptDiagnostics& diagnostics_;
};
