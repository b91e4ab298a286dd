// Running bvviewer as a child process.
#include "ViewerRun.h"

#include <json/reader.h>
#include <sys/wait.h>

#include <algorithm>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// Inside single quotes the shell takes every character as it is except the quote itself. That one
// is written by closing the quotes, adding an escaped quote and opening them again: it's becomes
// 'it'\''s'.
std::string shellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (const char c : text)
    quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// A file that cannot be opened gives an empty string.
std::string readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

// Empty lines are kept, and a last line without a line break still counts.
std::vector<std::string> ViewerResult::lines() const {
  std::vector<std::string> result;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);)
    result.push_back(line);
  return result;
}

std::vector<std::string> ViewerResult::linesStartingWith(const std::string& prefix) const {
  std::vector<std::string> result;
  for (const std::string& line : lines())
    if (line.starts_with(prefix))
      result.push_back(line);
  return result;
}

// The prefix is looked for anywhere in the line, since a prompt may stand before it on the same
// line. What comes before it is dropped.
std::vector<std::string> ViewerResult::moduleLines() const {
  const std::string prefix = "[testmodule] ";
  std::vector<std::string> result;
  for (const std::string& line : lines())
    if (const std::size_t at = line.find(prefix); at != std::string::npos)
      result.push_back(line.substr(at + prefix.size()));
  return result;
}

// The whole line must match, so module lines need their "[testmodule] " prefix here, unlike in
// moduleLines.
bool ViewerResult::hasLine(const std::string& line) const {
  for (const std::string& candidate : lines())
    if (candidate == line)
      return true;
  return false;
}

// Each dumped object has to stand on one line of its own. A line that does not parse fails the
// test, but reading goes on so that the other objects can still be checked.
std::vector<Json::Value> ViewerResult::dumpObjects() const {
  std::vector<Json::Value> objects;
  for (const std::string& line : linesStartingWith("{")) {
    Json::Value value;
    EXPECT_TRUE(Json::Reader().parse(line, value)) << line;
    objects.push_back(value);
  }
  return objects;
}

const Json::Value* findObject(const std::vector<Json::Value>& objects, const std::string& member,
                              const std::string& value) {
  const auto found = std::find_if(objects.begin(), objects.end(), [&](const Json::Value& object) {
    // A missing member reads as null and is passed over. The type is checked first because
    // asString also turns numbers into text, and a numeric 42 would then match "42".
    return object[member].isString() && object[member].asString() == value;
  });
  // The pointer leads into the caller's vector, so never pass a temporary such as the direct
  // result of dumpObjects.
  return found != objects.end() ? &*found : nullptr;
}

// JsonCpp compares types as well as values, so these real numbers equal only coordinates that the
// dump writes as reals: 5.0 matches, 5 does not.
Json::Value pointValue(double x, double y, double z) {
  Json::Value point(Json::arrayValue);
  point.append(x);
  point.append(y);
  point.append(z);
  return point;
}

void ViewerRunTest::SetUp() {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(test->test_suite_name()) + "." + test->name();
  // Names of parameterised tests contain slashes, which would otherwise make nested folders.
  for (char& c : name)
    if (c == '/')
      c = '_';
  // The process number keeps test programs running side by side apart, and the test name keeps the
  // tests of one program apart.
  folder_ = std::filesystem::temp_directory_path() /
            ("bvviewer-test-" + std::to_string(getpid()) + "-" + name);
  std::filesystem::remove_all(folder_);
  std::filesystem::create_directories(folder_ / "modules");
  std::filesystem::create_directories(folder_ / "xdg");
  // A runtime folder must belong to its user alone, so the permissions are replaced, not added to.
  std::filesystem::permissions(folder_ / "xdg", std::filesystem::perms::owner_all);
  writeFile("settings.ini", "");
}

// After a failure the folder stays, with the script and both output files in it.
void ViewerRunTest::TearDown() {
  if (!HasFailure())
    std::filesystem::remove_all(folder_);
}

void ViewerRunTest::writeFile(const std::string& name, const std::string& text) const {
  // The temporary stream is closed at the end of the statement, so the text is on disk before a
  // viewer starts.
  std::ofstream(folder_ / name, std::ios::binary) << text;
}

ViewerResult ViewerRunTest::runViewer(const std::vector<std::string>& arguments,
                                      bool withTestModule) const {
  // The viewer runs in the test's folder, so relative names in scripts and arguments refer to it.
  // environment_ goes in unquoted because the shell has to read it as assignments, which then hold
  // for the viewer alone.
  std::string command =
      "cd " + shellQuoted(folder_.string()) + " && " + environment_ +
      "QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=" + shellQuoted((folder_ / "xdg").string()) + " " +
      shellQuoted(QXN_VIEWER) + " --settings settings.ini --module-dir modules";
  // The test module comes before the caller's arguments and is therefore loaded before any module
  // they name.
  if (withTestModule)
    command.append(" --load ").append(shellQuoted(QXN_TEST_MODULE));
  for (const std::string& argument : arguments) {
    command += ' ';
    command += shellQuoted(argument);
  }
  // With no input to read the viewer cannot wait for the keyboard.
  command += " </dev/null >out.txt 2>err.txt";
  ViewerResult result;
  const int status = std::system(command.c_str());
  // std::system returns a wait status, not the exit code, which has to be taken out of it. -1
  // stands for a command that could not be run or did not exit normally.
  result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.out = readFile(folder_ / "out.txt");
  result.err = readFile(folder_ / "err.txt");
  return result;
}

ViewerResult ViewerRunTest::runScript(const std::vector<std::string>& scriptLines,
                                      const std::vector<std::string>& arguments) const {
  std::string script;
  for (const std::string& line : scriptLines)
    script += line + "\n";
  writeFile("script.bvs", script);
  std::vector<std::string> all = {"--script", "script.bvs"};
  all.insert(all.end(), arguments.begin(), arguments.end());
  return runViewer(all);
}
