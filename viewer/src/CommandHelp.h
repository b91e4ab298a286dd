// The text of HELP: every registered command with one line each.
#pragma once

#include <string>
#include <vector>

// One line per command in the order they were registered: "  NAME  WHAT IT DOES", with the
// description given at its registration, or "  NAME  (group GROUP)" for a command given none.
std::vector<std::string> commandHelpLines();

// The line of the command of that name (global or local, any letter case); empty when none.
std::string commandHelpLine(const std::wstring& name);
