// The module's commands: registration with the host's command stack and removal.
#pragma once

// The group every command of the module is registered under.
inline constexpr const wchar_t* kNoteCommandGroup = L"QXNoteKernel";

// Adds every command of the module to the host's command stack, in the order of the table.
void RegisterNoteCommands();

// Removes the whole command group from the host's command stack.
void RemoveNoteCommands();
