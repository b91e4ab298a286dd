// Runs the real bvviewer on a script in a fresh folder and gives back what it printed.
#pragma once

#include <gtest/gtest.h>
#include <json/value.h>

#include <filesystem>
#include <string>
#include <vector>

struct ViewerResult {
  int exitStatus = -1;
  std::string out;  // the transcript
  std::string err;

  std::vector<std::string> lines() const;
  // The lines the test module printed, without its "[testmodule] " prefix.
  std::vector<std::string> moduleLines() const;
  // The lines of the transcript that begin with prefix.
  std::vector<std::string> linesStartingWith(const std::string& prefix) const;
  bool hasLine(const std::string& line) const;
  // The objects of "@dump" lines (lines that begin with "{").
  std::vector<Json::Value> dumpObjects() const;
};

// The first object whose member has that text, or null.
const Json::Value* findObject(const std::vector<Json::Value>& objects, const std::string& member,
                              const std::string& value);
Json::Value pointValue(double x, double y, double z);

// Each test gets its own folder with the script, the settings file, an empty module folder (so
// that only the modules a test loads are loaded) and the Qt runtime folder.
class ViewerRunTest : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  void writeFile(const std::string& name, const std::string& text) const;
  std::filesystem::path path(const std::string& name) const { return folder_ / name; }

  // bvviewer --settings settings.ini --module-dir modules [--load the test module] ARGUMENTS,
  // run in the test's folder.
  ViewerResult runViewer(const std::vector<std::string>& arguments,
                         bool withTestModule = true) const;
  // The same with --script script.bvs holding the lines.
  ViewerResult runScript(const std::vector<std::string>& scriptLines,
                         const std::vector<std::string>& arguments = {}) const;

  std::filesystem::path folder_;
  // Variables set for the viewer's process, e.g. "LC_ALL=de_DE.UTF-8 ".
  std::string environment_;
};
