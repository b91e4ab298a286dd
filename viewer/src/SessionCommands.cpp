// QUIT, EXIT, HELP and ?.
#include "SessionCommands.h"

#include "CommandHelp.h"
#include "FileCommands.h"
#include "SaveChanges.h"

#include <bvad/BvApDocManager.h>
#include <bvad/BvEdCommandStack.h>
#include <bvad/BvEdInput.h>
#include <bvad/BvEdPrompt.h>
#include <bvad/BvTranscript.h>
#include <bvad/BvUtf8.h>

namespace {

bool g_asksToSave = false;

// Every changed drawing is asked about in turn; Cancel (or a save that failed, also of the
// notes) keeps the session going.
void quitCommand() {
  if (g_asksToSave && !askAboutEveryChangedDrawing(askToSaveChanges))
    return;
  bvedEndInput();
}

// "HELP NAME" typed on one line leaves NAME queued; HELP alone lists every command.
void helpCommand() {
  if (!bvedHasQueuedInput()) {
    bvTranscriptLine("Commands:");
    for (const std::string& line : commandHelpLines())
      bvTranscriptLine(line);
    return;
  }
  BvString name;
  if (bvedGetString(nullptr, name) != RTNORM || name.empty())
    return;
  const std::string line = commandHelpLine(name);
  bvTranscriptLine(line.empty() ? "Unknown command \"" + bvToUtf8(name) + "\"." : line);
}

}  // namespace

void addSessionCommands(bool asksToSave) {
  g_asksToSave = asksToSave;
  struct SessionCommand {
    const wchar_t* name;
    BvRxFunctionPtr handler;
    const wchar_t* description;
  };
  constexpr SessionCommand kCommands[] = {
      {L"QUIT", quitCommand,
       L"ends the session (on a terminal it asks first whether to save changes)"},
      {L"EXIT", quitCommand, L"ends the session, as QUIT does"},
      {L"HELP", helpCommand, L"lists the commands; HELP NAME shows one"},
      {L"?", helpCommand, L"lists the commands, as HELP does"}};
  addFileCommands();
  for (const SessionCommand& command : kCommands)
    static_cast<void>(bvedCommandStack()->addCommand(
        BvEdCommandStack::kHostGroupName, command.name, command.name, kBvEdCommandSession,
        command.handler, nullptr, -1, BvRxResourceInstance(), nullptr, command.description));
}
