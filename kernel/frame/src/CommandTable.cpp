// The command table: every command of the module with its flags and handler, registered in
// this order. A handler's exception is reported here and never reaches the host.
#include <frame/NoteCommands.h>

#include "CommandHandlers.h"

#include <frame/LoadSaveCommands.h>
#include <frame/ModuleGlobals.h>
#include <host/ModuleFault.h>

#include <bvad/BvEdCommandStack.h>
#include <bvad/BvRxDictionary.h>

#include <type_traits>

namespace {

struct NoteCommand {
  const wchar_t* name;  // both the global and the local name
  int flags;
  BvRxFunctionPtr handler;
  const wchar_t* description;  // what the command does, in English, for the host's help
};

// A handler that works with the module context is handed the frame's.
template <auto Handler>
void guarded() noexcept {
  RunGuarded("command", [] {
    if constexpr (std::is_invocable_v<decltype(Handler), const ModuleContext&>)
      Handler(g_moduleContext);
    else
      Handler();
  });
}

constexpr NoteCommand kNoteCommands[] = {
    {L"QXNZX", kBvEdCommandModal, &guarded<&CreateLineNotesCommand>,
     L"draws a line note from a start point to an end point"},
    {L"QXNJT", kBvEdCommandModal, &guarded<&CreateArrowNotesCommand>,
     L"draws an arrow note from a start point to its tip"},
    {L"QXNSHX", kBvEdCommandModal, &guarded<&CreateHandDrawNotesCommand>,
     L"draws a free-hand note while the left mouse button is held"},
    {L"QXNYUNX", kBvEdCommandModal, &guarded<&CreateCloudNotesCommand>,
     L"draws a revision cloud note while the left mouse button is held"},
    {L"QXNJX", kBvEdCommandModal, &guarded<&CreateRectangleNotesCommand>,
     L"draws a rectangle note from two corners"},
    {L"QXNTY", kBvEdCommandModal, &guarded<&CreateEllipseNotesCommand>,
     L"draws an ellipse note in the box of two corners"},
    {L"QXNWZ", kBvEdCommandModal, &guarded<&CreateTextNotesCommand>,
     L"writes a text note at an insertion point"},
    {L"QXNYINX", kBvEdCommandModal, &guarded<&CreateLeaderNotesCommand>,
     L"draws a leader note from the point it marks to its text"},
    {L"QXNHIDE", kBvEdCommandSession, &guarded<&HideAllNotesCommand>,
     L"hides every note of the drawing"},
    {L"QXNSHOW", kBvEdCommandSession, &guarded<&ShowAllNotesCommand>,
     L"shows every note of the drawing again"},
    {L"QXNLOAD", kBvEdCommandModal, &guarded<&LoadNotesCommand>,
     L"reloads the drawing's notes from its note data file"},
    {L"QXNSAVE", kBvEdCommandModal, &guarded<&SaveNotesCommand>,
     L"saves the drawing's notes to its note data file"},
    {L"QXNEDITT", kBvEdCommandModal, &guarded<&EditNoteTextCommand>,
     L"edits the text of the text or leader note double-clicked"},
    {L"QXNPROP", kBvEdCommandModal, &guarded<&ChangeNotePropertiesCommand>,
     L"changes the line type, weight and colours of the selected notes on the note panel"},
    {L"QXNSTATUS", kBvEdCommandModal, &guarded<&ChangeReviewStatusCommand>,
     L"sets the review status (open, answered, resolved, closed) of the selected notes"},
    {L"QXNREPLY", kBvEdCommandModal, &guarded<&ReplyToNoteCommand>,
     L"adds a reply to the comment thread of one note"},
    {L"QXNLIST", kBvEdCommandModal, &guarded<&ListNotesCommand>,
     L"lists the drawing's notes with their review data, filtered by status, author, kind, layout"},
};

BvEdCommandStack* commandStack() {
  return BvEdCommandStack::cast(bvrxSysRegistry()->at(L"ACRX_REGISTERED_COMMANDS"));
}

}  // namespace

void RegisterNoteCommands() {
  for (const NoteCommand& command : kNoteCommands) {
    BvEdCommandStack* stack = commandStack();
    if (stack == nullptr)
      return;
    // The host reports a name in use itself; the module goes on with the next command.
    [[maybe_unused]] const Bvad::ErrorStatus added = stack->addCommand(
        kNoteCommandGroup, command.name, command.name, command.flags, command.handler, nullptr, -1,
        BvRxResourceInstance(), nullptr, command.description);
  }
}

void RemoveNoteCommands() {
  if (BvEdCommandStack* stack = commandStack(); stack != nullptr)
    stack->removeGroup(kNoteCommandGroup);
}
