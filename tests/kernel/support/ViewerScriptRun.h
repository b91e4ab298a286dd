// Runs the real bvviewer, with the module loaded from the build's module folder, on a script in
// a folder of the test's own; the settings file lives there too (unless the test names its
// own), so that it lasts between runs of one test.
#pragma once

#include <json/value.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

class ViewerScriptRun {
public:
  // viewer: the bvviewer program; moduleDir: the folder of the module files; folder: where the
  // script and the Qt runtime folder go; settingsFile: the viewer's settings, "bvviewer.ini" in
  // folder when empty.
  ViewerScriptRun(std::filesystem::path viewer, std::filesystem::path moduleDir,
                  std::filesystem::path folder, std::filesystem::path settingsFile = {});

  // What the viewer printed (standard output and error) running script, on drawing when given.
  [[nodiscard]] std::string run(const std::string& script,
                                const std::filesystem::path& drawing = {}) const;

  [[nodiscard]] const std::filesystem::path& settingsFile() const { return settingsFile_; }

private:
  std::filesystem::path viewer_;
  std::filesystem::path moduleDir_;
  std::filesystem::path folder_;
  std::filesystem::path settingsFile_;
};

// The objects of the "@dump" lines (those that begin with "{") of output, in order.
[[nodiscard]] std::vector<Json::Value> DumpedObjects(const std::string& output);
