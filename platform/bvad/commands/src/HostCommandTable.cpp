// Registers the host's own commands in their group, which modules cannot remove.
#include <bvad/BvEdCommandStack.h>

#include "HostCommands.h"

#include <cassert>

namespace {

struct HostCommand {
  const wchar_t* name;
  BvRxFunctionPtr handler;
};

bool registerHostCommands() {
  static constexpr HostCommand kCommands[] = {
      {L"LINE", bvad_commands::lineCommand},
      {L"CIRCLE", bvad_commands::circleCommand},
      {L"PLINE", bvad_commands::plineCommand},
      {L"TEXT", bvad_commands::textCommand},
      {L"MOVE", bvad_commands::moveCommand},
      {L"COPY", bvad_commands::copyCommand},
      {L"ERASE", bvad_commands::eraseCommand},
      {L"LAYOUT", bvad_commands::layoutCommand},
      {L"MODEL", bvad_commands::modelCommand},
      {L"MSPACE", bvad_commands::mspaceCommand},
      {L"PSPACE", bvad_commands::pspaceCommand},
      {L"ZOOM", bvad_commands::zoomCommand},
      {L"ROTATE", bvad_commands::rotateCommand},
      {L"SCALE", bvad_commands::scaleCommand},
      {L"MIRROR", bvad_commands::mirrorCommand},
      {L"COPYCLIP", bvad_commands::copyClipCommand},
      {L"COPYBASE", bvad_commands::copyBaseCommand},
      {L"PASTECLIP", bvad_commands::pasteClipCommand},
      {L"PSELECT", bvad_commands::pselectCommand},
      {L"AI_SELALL", bvad_commands::selectAllCommand},
      {L"LIST", bvad_commands::listCommand},
      {L"TQTEXT", bvad_commands::textEditCommand},
      {L"GRIP_STRETCH", bvad_commands::gripStretchCommand},
  };
  BvEdCommandStack* stack = bvedCommandStack();
  for (const HostCommand& command : kCommands) {
    [[maybe_unused]] const Bvad::ErrorStatus status =
        stack->addCommand(BvEdCommandStack::kHostGroupName, command.name, command.name,
                          kBvEdCommandModal, command.handler);
    assert(status == Bvad::eOk && "host command registered twice");
  }
  return true;
}

// The host's commands exist as soon as the library is loaded.
[[maybe_unused]] const bool hostCommandsRegistered = registerHostCommands();

}  // namespace
