// NEW, OPEN, SAVE, QSAVE, SAVEAS and CLOSE at the command line run the File menu in place.
#include "FileCommands.h"

#include <bvad/BvEdCommandStack.h>

#include <utility>

namespace {

FileMenu*& installedMenu() {
  static FileMenu* menu = nullptr;
  return menu;
}

template <void (FileMenu::*Action)()>
void runFileMenu() {
  if (FileMenu* menu = installedMenu(); menu != nullptr)
    (menu->*Action)();
}

}  // namespace

FileMenuScope::FileMenuScope(FileMenu& menu) : outer_(std::exchange(installedMenu(), &menu)) {}

FileMenuScope::~FileMenuScope() { installedMenu() = outer_; }

void addFileCommands() {
  struct FileCommand {
    const wchar_t* name;
    BvRxFunctionPtr handler;
    const wchar_t* description;
  };
  // Commands of the application: saving and closing lock the drawing themselves, and a drawing
  // opened or closed is not the one a command's lock would hold.
  constexpr FileCommand kCommands[] = {
      {L"NEW", runFileMenu<&FileMenu::runNew>, L"starts a new drawing"},
      {L"OPEN", runFileMenu<&FileMenu::runOpen>, L"opens a drawing"},
      {L"SAVE", runFileMenu<&FileMenu::runSave>,
       L"saves the drawing (one without a name is saved as)"},
      {L"QSAVE", runFileMenu<&FileMenu::runSave>, L"saves the drawing, as SAVE does"},
      {L"SAVEAS", runFileMenu<&FileMenu::runSaveAs>, L"saves the drawing under a new name"},
      {L"CLOSE", runFileMenu<&FileMenu::runClose>, L"closes the drawing"},
  };
  for (const FileCommand& command : kCommands)
    static_cast<void>(bvedCommandStack()->addCommand(
        BvEdCommandStack::kHostGroupName, command.name, command.name, kBvEdCommandSession,
        command.handler, nullptr, -1, BvRxResourceInstance(), nullptr, command.description));
}
