// What the Notes dock's rows and buttons do in the window: show a note; give notes a status and
// write a reply through the module's commands (QXNSTATUS, QXNREPLY), typed at the command
// prompt with the notes picked first, so that each is one undo group of the command and the
// reply's text dialog is the module's. Each is refused with a line while a command runs.
#pragma once

#include "NotesDock.h"

class DrawingCanvas;

// changed is called after anything the actions changed on the screen.
[[nodiscard]] NotesDock::Actions notesDockActions(DrawingCanvas& canvas,
                                                  std::function<void()> changed);
