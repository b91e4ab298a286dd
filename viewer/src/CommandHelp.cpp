// HELP's text from the command stack, with descriptions of the host's own commands.
#include "CommandHelp.h"

#include <bvad/BvEdCommandStack.h>
#include <bvad/BvUtf8.h>

#include <cwctype>

namespace {

// Builds the lines that HELP prints from the commands registered on the command stack. The full
// list and the single lookup share one formatter, which takes a description from a fixed table for
// the host's commands and otherwise names the command's group. A command added to the host
// therefore needs an entry in that table to be described.
struct HostCommandHelp {
  const wchar_t* name;
  const char* description;
};

constexpr HostCommandHelp kHostCommandHelp[] = {
    {L"LINE", "draws lines from point to point, until Enter"},
    {L"PLINE",
     "draws one polyline through points, until Enter; ending on the first point closes it"},
    {L"CIRCLE", "draws a circle from its center and radius"},
    {L"TEXT", "writes a line of text at a point, with height and rotation"},
    {L"MOVE", "moves objects by a displacement"},
    {L"COPY", "copies objects by a displacement"},
    {L"ERASE", "erases objects"},
    {L"LAYOUT", "makes a layout current by its name"},
    {L"MODEL", "makes the model layout current"},
    {L"MSPACE", "works in the floating viewport of the current layout"},
    {L"PSPACE", "works in the paper space of the current layout"},
    {L"QUIT", "ends the session (on a terminal it asks first whether to save changes)"},
    {L"EXIT", "ends the session, as QUIT does"},
    {L"HELP", "lists the commands; HELP NAME shows one"},
    {L"?", "lists the commands, as HELP does"},
};

constexpr std::size_t kNameColumn = 10;

// Compares one character at a time in upper case; the length check first keeps the index inside
// both strings.
bool sameName(const BvString& left, const wchar_t* right) {
  const BvString other(right);
  if (left.size() != other.size())
    return false;
  for (std::size_t i = 0; i < left.size(); ++i)
    if (std::towupper(left[i]) != std::towupper(other[i]))
      return false;
  return true;
}

std::string describe(const BvEdCommand& command) {
  std::string name = bvToUtf8(command.globalName());
  // "LINE" gets 6 spaces to fill the column of 10. A name of 10 bytes or more still gets one
  // space, so it never runs into the text after it.
  const std::string padding(name.size() < kNameColumn ? kNameColumn - name.size() : 1, ' ');
  // The group is checked before the table, so a module's command that shares a host command's name
  // does not get the host's description.
  const bool isHostCommand = sameName(command.groupName(), BvEdCommandStack::kHostGroupName);
  if (isHostCommand)
    for (const HostCommandHelp& help : kHostCommandHelp)
      if (sameName(command.globalName(), help.name))
        return "  " + name + padding + help.description;
  // Also reached by a host command that has no entry in the table.
  return "  " + name + padding + "(group " + bvToUtf8(command.groupName()) + ")";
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
