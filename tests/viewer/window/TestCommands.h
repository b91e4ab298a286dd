// Small commands that use the host as the module's commands do, so that the window's paths can
// be tested without them: TESTJIGLINE (a line from a picked point, dragged to its end with a
// rubber band), TESTSTROKE (a stroke drawn while the left button is held, ended by the release
// through a mouse hook and a posted command string) and TESTMESSAGE (an OK/Cancel message box
// over the main frame, its answer printed).
#pragma once

void registerTestCommands();
void removeTestCommands();
