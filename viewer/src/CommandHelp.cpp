// HELP's text from the command stack: each command with the description it was registered with.
#include "CommandHelp.h"

#include <bvad/BvEdCommandStack.h>
#include <bvad/BvUtf8.h>

namespace {

// Formats commands from the command stack as help lines, either all of them or one looked up by
// name, through one shared function so both look alike.
constexpr std::size_t kNameColumn = 10;

std::string describe(const BvEdCommand& command) {
  std::string name = bvToUtf8(command.globalName());
  // "SAVE" gets six spaces to reach the column; a name of ten characters or more still gets one,
  // so it never runs into its description.
  const std::string padding(name.size() < kNameColumn ? kNameColumn - name.size() : 1, ' ');
  const std::string what = command.description().empty()
                               ? "(group " + bvToUtf8(command.groupName()) + ")"
                               : bvToUtf8(command.description());
  return "  " + name + padding + what;
}

}  // namespace

std::vector<std::string> commandHelpLines() {
  std::vector<std::string> lines;
  for (const BvEdCommand* command : bvedCommandStack()->commands())
    lines.push_back(describe(*command));
  return lines;
}

std::string commandHelpLine(const std::wstring& name) {
  const BvEdCommand* command = bvedCommandStack()->lookupCmd(name.c_str());
  return command != nullptr ? describe(*command) : std::string();
}
