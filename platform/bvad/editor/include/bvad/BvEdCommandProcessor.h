// The command processor: runs a registered command by name, with the editor's notifications.
#pragma once

enum class BvEdCommandResult {
  Ended,       // the handler returned
  Cancelled,   // the user cancelled a prompt of the command (or the input ended)
  Failed,      // the handler threw; or the document could not be locked (nothing was told)
  Unknown,     // no command of that name
  NoDocument,  // a modal command while no document is open
};

// Runs the command of that global or local name (letter case ignored): commandWillStart, the
// handler, then commandEnded, commandCancelled or commandFailed. A modal command locks the
// current document for write while it runs; an application-context command takes no lock.
// While it runs its upper-case global name is among the view's command names. Unknown names
// print one line, unless quiet. Objects left open by the command are reported as a
// programming error.
BvEdCommandResult bvedRunCommand(const wchar_t* name, bool quiet = false);
