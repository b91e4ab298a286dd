// The viewer's own commands: QUIT and EXIT end the session, HELP and ? list the commands, and
// the typed file commands (FileCommands.h).
#pragma once

// Registers them among the host's commands. With asksToSave (a person at a terminal), QUIT
// asks for every changed drawing whether to save it first; a script's QUIT neither asks nor
// saves, as the end of its lines does not.
void addSessionCommands(bool asksToSave);
