// The text of HELP: every registered command, the host's with one line each.
#pragma once

#include <string>
#include <vector>

// One line per command in the order they were registered: "  NAME  WHAT IT DOES" for the
// host's commands, "  NAME  (group GROUP)" for a module's, whose commands carry no description.
std::vector<std::string> commandHelpLines();

// The line of the command of that name (global or local, any letter case); empty when none.
std::string commandHelpLine(const std::wstring& name);
