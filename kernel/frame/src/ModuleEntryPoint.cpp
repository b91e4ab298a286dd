// The host's messages to the module, each handled in the order of its steps.
#include <frame/ModuleEntryPoint.h>

#include "ModuleFault.h"

#include <frame/NoteCommands.h>
#include <frame/NoteEnvironment.h>

#include <bvad/BvRxDictionary.h>
#include <bvad/BvRxDynamicLinker.h>

namespace {

void initApplication(void* appId) {
  bvrxUnlockApplication(appId);
  if (auto* linker = BvRxDynamicLinker::cast(bvrxSysRegistry()->at(L"DynamicLinker")); linker != nullptr) {
    [[maybe_unused]] const bool registered = linker->registerAppMDIAware(appId);
  }
  RegisterNoteCommands();
}

void unloadApplication() { RemoveNoteCommands(); }

void drawingLoaded() { InitNoteEnvironment(); }

}  // namespace

int ModuleEntryPoint(int message, void* appId) noexcept {
  RunGuarded("entry point", [message, appId] {
    switch (message) {
      case BvRx::kInitAppMsg:
        initApplication(appId);
        break;
      case BvRx::kUnloadAppMsg:
        unloadApplication();
        break;
      case BvRx::kLoadDwgMsg:
        drawingLoaded();
        break;
      default:
        break;
    }
  });
  return 0;
}
