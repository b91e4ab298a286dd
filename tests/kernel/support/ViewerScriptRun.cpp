// Running the real viewer on a script, and reading back what it dumped.
#include "ViewerScriptRun.h"

#include "FrameTestSupport.h"
#include "ProcessOutput.h"

#include <json/reader.h>

#include <cstdlib>
#include <sstream>
#include <utility>

// The default settings path is built from the member folder_, because the parameter has been moved
// from by then. This needs folder_ to be declared before settingsFile_ in the class, as members
// are initialised in declaration order.
ViewerScriptRun::ViewerScriptRun(std::filesystem::path viewer, std::filesystem::path moduleDir,
                                 std::filesystem::path folder, std::filesystem::path settingsFile)
    : viewer_(std::move(viewer)), moduleDir_(std::move(moduleDir)), folder_(std::move(folder)),
      settingsFile_(settingsFile.empty() ? folder_ / "bvviewer.ini" : std::move(settingsFile)) {
  const std::filesystem::path runtime = folder_ / "runtime";
  std::filesystem::create_directories(runtime);
  // A runtime folder must be open to its owner alone, so replace drops whatever group and other
  // rights the folder was created with.
  std::filesystem::permissions(runtime, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::replace);
  // Set in the test's own process; the viewer inherits it when run starts it.
  setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
}

std::string ViewerScriptRun::run(const std::string& script,
                                 const std::filesystem::path& drawing) const {
  const std::filesystem::path scriptFile = folder_ / "test.bvs";
  WriteTextFile(scriptFile, script);
  std::string command = viewer_.string() + " --script '" + scriptFile.string() +
                        "' --module-dir '" + moduleDir_.string() + "' --settings '" +
                        settingsFile().string() + "'";
  if (!drawing.empty())
    command += " '" + drawing.string() + "'";
  command += " 2>&1";
  return RunForOutput(command);
}

std::vector<Json::Value> DumpedObjects(const std::string& output) {
  std::vector<Json::Value> objects;
  std::istringstream lines(output);
  Json::Reader reader;
  for (std::string line; std::getline(lines, line);) {
    Json::Value object;
    // The cheap prefix check keeps ordinary output away from the parser. A line that starts with a
    // brace but is not valid JSON is passed over without an error.
    if (line.starts_with("{") && reader.parse(line, object) && object.isObject())
      objects.push_back(std::move(object));
  }
  return objects;
}
