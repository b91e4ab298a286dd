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
    {L"QXNZX", kBvEdCommandModal, &guarded<&CreateLineNotesCommand>},
    {L"QXNJT", kBvEdCommandModal, &guarded<&CreateArrowNotesCommand>},
    {L"QXNSHX", kBvEdCommandModal, &guarded<&CreateHandDrawNotesCommand>},
    {L"QXNYUNX", kBvEdCommandModal, &guarded<&CreateCloudNotesCommand>},
    {L"QXNJX", kBvEdCommandModal, &guarded<&CreateRectangleNotesCommand>},
    {L"QXNTY", kBvEdCommandModal, &guarded<&CreateEllipseNotesCommand>},
    {L"QXNWZ", kBvEdCommandModal, &guarded<&CreateTextNotesCommand>},
    {L"QXNYINX", kBvEdCommandModal, &guarded<&CreateLeaderNotesCommand>},
    {L"QXNHIDE", kBvEdCommandSession, &guarded<&HideAllNotesCommand>},
    {L"QXNSHOW", kBvEdCommandSession, &guarded<&ShowAllNotesCommand>},
    {L"QXNLOAD", kBvEdCommandModal, &guarded<&LoadNotesCommand>},
    {L"QXNSAVE", kBvEdCommandModal, &guarded<&SaveNotesCommand>},
    {L"QXNEDITT", kBvEdCommandModal, &guarded<&EditNoteTextCommand>},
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
    [[maybe_unused]] const Bvad::ErrorStatus added =
        stack->addCommand(kNoteCommandGroup, command.name, command.name, command.flags,
                          command.handler, nullptr, -1, BvRxResourceInstance(), nullptr);
  }
}

void RemoveNoteCommands() {
  if (BvEdCommandStack* stack = commandStack(); stack != nullptr)
    stack->removeGroup(kNoteCommandGroup);
}
