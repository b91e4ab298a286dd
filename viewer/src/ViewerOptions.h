// The command line of bvviewer.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct ViewerOptions {
  std::optional<std::string> scriptFile;    // --script FILE; without it lines come from stdin
  std::vector<std::string> extraModules;    // --load MODULE.qrx, in order
  std::optional<std::string> moduleDir;     // --module-dir DIR; default: the program's folder
  std::optional<std::string> settingsFile;  // --settings FILE
  std::optional<std::string> renderFile;    // --render FILE.png
  std::optional<std::string> drawing;       // DRAWING
  bool strict = false;                      // --strict: a wrong script line fails the run
  bool help = false;
  bool version = false;
};

struct ViewerOptionsParse {
  ViewerOptions options;
  std::string error;  // one line; empty on success
};

// Options take their value as "--opt value" or "--opt=value"; "--" ends the options, so that a
// drawing may begin with "-".
[[nodiscard]] ViewerOptionsParse parseViewerOptions(const std::vector<std::string>& arguments);

// The text of --help: every option, the exit statuses and a summary of the script directives.
std::string viewerUsage();
// The text of --version.
std::string viewerVersion();
