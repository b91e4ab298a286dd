// Registers the host's own commands in their group, which modules cannot remove.
#include <bvad/BvEdCommandStack.h>

#include "HostCommands.h"

#include <cassert>

namespace {

// Puts the host's commands on the command stack while the library is being loaded. Each row of a
// constant table ties a command name to its handler and help text, and registerHostCommands adds
// the rows one after another to the host group. Nothing calls that function by name later: the
// initialisation of a namespace-scope constant runs it, so the handlers are registered before any
// of them can be run from the stack.
struct HostCommand {
  // Points to a string literal, as description does, so it stays valid after registration for as
  // long as the library is loaded.
  const wchar_t* name;
  // A plain function without parameters; whatever a command needs, it asks the user for or finds
  // in shared state.
  BvRxFunctionPtr handler;
  const wchar_t* description;  // HELP's line
};

bool registerHostCommands() {
  // Built at compile time, so it is ready however early the initialisation runs. A new command
  // needs a row here and a declaration in HostCommands.h, and its name must differ from the others
  // in the group.
  static constexpr HostCommand kCommands[] = {
      {L"LINE", bvad_commands::lineCommand, L"draws lines from point to point, until Enter"},
      {L"CIRCLE", bvad_commands::circleCommand, L"draws a circle from its center and radius"},
      {L"PLINE", bvad_commands::plineCommand,
       L"draws one polyline through points, until Enter; ending on the first point closes it"},
      {L"TEXT", bvad_commands::textCommand,
       L"writes a line of text at a point, with height and rotation"},
      {L"MOVE", bvad_commands::moveCommand, L"moves objects by a displacement"},
      {L"COPY", bvad_commands::copyCommand, L"copies objects by a displacement"},
      {L"ERASE", bvad_commands::eraseCommand, L"erases objects"},
      {L"LAYOUT", bvad_commands::layoutCommand, L"makes a layout current by its name"},
      {L"MODEL", bvad_commands::modelCommand, L"makes the model layout current"},
      {L"MSPACE", bvad_commands::mspaceCommand,
       L"works in the floating viewport of the current layout"},
      {L"PSPACE", bvad_commands::pspaceCommand, L"works in the paper space of the current layout"},
      {L"ZOOM", bvad_commands::zoomCommand,
       L"zooms to the extents (Enter or E), to a window (W) or by a factor"},
      {L"ROTATE", bvad_commands::rotateCommand, L"rotates objects about a base point"},
      {L"SCALE", bvad_commands::scaleCommand, L"scales objects about a base point"},
      {L"MIRROR", bvad_commands::mirrorCommand,
       L"mirrors objects about a line, keeping or erasing the sources"},
      {L"COPYCLIP", bvad_commands::copyClipCommand, L"copies objects to the clipboard"},
      {L"COPYBASE", bvad_commands::copyBaseCommand,
       L"copies objects to the clipboard with a base point"},
      {L"PASTECLIP", bvad_commands::pasteClipCommand,
       L"pastes the clipboard's objects at an insertion point"},
      {L"PSELECT", bvad_commands::pselectCommand, L"adds objects to the selection"},
      {L"AI_SELALL", bvad_commands::selectAllCommand, L"selects every object of the current space"},
      {L"LIST", bvad_commands::listCommand, L"lists the properties of objects"},
      {L"TQTEXT", bvad_commands::textEditCommand, L"replaces the text of selected texts"},
      {L"GRIP_STRETCH", bvad_commands::gripStretchCommand,
       L"moves one grip of a selected object (a drag of a grip runs it)"},
      {L"CHPROP", bvad_commands::changePropertiesCommand,
       L"changes the colour, linetype or line weight of objects"},
      {L"U", bvad_commands::undoOneCommand, L"undoes the last command"},
      {L"UNDO", bvad_commands::undoCommand, L"undoes a number of commands, the last first"},
      {L"REDO", bvad_commands::redoCommand, L"redoes the last command undone"},
  };

  BvEdCommandStack* stack = bvedCommandStack();
  for (const HostCommand& command : kCommands) {
    // The name goes in twice, as both names that addCommand takes. All rows share the modal flag;
    // a command that needs another one would need a field for it in HostCommand.
    [[maybe_unused]] const Bvad::ErrorStatus status = stack->addCommand(
        BvEdCommandStack::kHostGroupName, command.name, command.name, kBvEdCommandModal,
        command.handler, nullptr, -1, BvRxResourceInstance(), nullptr, command.description);
    // With NDEBUG defined the assert vanishes and status is left unread, which is why it is marked
    // maybe_unused.
    assert(status == Bvad::eOk && "host command registered twice");
  }
  // The result carries no information: it exists so that a constant can be initialised from this
  // call.
  return true;
}

// The host's commands exist as soon as the library is loaded.
[[maybe_unused]] const bool hostCommandsRegistered = registerHostCommands();

}  // namespace
