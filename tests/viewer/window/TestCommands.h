// Small commands that use the host as the module's commands do, so that the window's paths can
// be tested without them: TESTJIGCIRCLE (a circle about a picked centre, its radius dragged
// with a rubber band from the centre), TESTSTROKE (a stroke drawn while the left button is held,
// ended by the release through a mouse hook and a posted command string) and TESTMESSAGE (an
// OK/Cancel message box over the main frame, its answer printed).
#pragma once

void registerTestCommands();
void removeTestCommands();
