// Two small commands that drag with the host's jig, as the module's creation commands do, so
// that the window's mouse path can be tested without them: TESTJIGLINE (a line from a picked
// point, dragged to its end with a rubber band) and TESTSTROKE (a stroke drawn while the left
// button is held, ended by the release through a mouse hook and a posted command string).
#pragma once

void registerTestJigCommands();
void removeTestJigCommands();
