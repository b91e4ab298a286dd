// The test module's entry points: it prints each message and plugs its commands and reactors in.
#include "TestModuleCommands.h"
#include "TestModuleDialogs.h"
#include "TestModuleOutput.h"
#include "TestModuleReactors.h"

#include <bvad/BvApDocManager.h>
#include <bvad/BvRxDictionary.h>
#include <bvad/BvRxDynamicLinker.h>

namespace {

// Turns the host's messages into set-up, tear-down or a printed line. Message 1 checks the lock
// and MDI state through the dynamic linker, then adds commands, reactors, dialog resources and
// note callbacks; without a linker it adds none of them. Message 2 takes back the first three.
void initialise(void* appId) {
  auto* linker = BvRxDynamicLinker::cast(bvrxSysRegistry()->at(L"DynamicLinker"));
  if (linker == nullptr)
    return testmodule::say("message 1: no dynamic linker");
  // Read before the unlock below changes it.
  const bool lockedAtFirst = linker->isApplicationLocked(appId);
  const bool unlocked = bvrxUnlockApplication(appId) && !linker->isApplicationLocked(appId);
  // Yes needs all three in order: not registered before, registration accepted, registered
  // afterwards.
  const bool mdiAware = !linker->isAppMDIAware(appId) && linker->registerAppMDIAware(appId) &&
                        linker->isAppMDIAware(appId);
  testmodule::say(std::string("message 1: locked ") + (lockedAtFirst ? "yes" : "no") +
                  ", unlocked " + (unlocked ? "yes" : "no") + ", MDI aware " +
                  (mdiAware ? "yes" : "no") + ", API version " +
                  std::to_string(BvRx::bvrxGetApiVersion()));
  testmodule::addCommands();
  testmodule::addReactors();
  testmodule::addDialogResources();
  testmodule::addNotesCallbacks();
}

void unload() {
  testmodule::say("message 2");
  // The worker runs this module's code, so it has to finish before the module goes away.
  testmodule::joinThreads();
  testmodule::removeDialogResources();
  testmodule::removeReactors();
  testmodule::removeCommands();
}

// No document gives "(none)", whereas a document without a file name gives "(untitled)".
std::string currentDrawing() {
  BvApDocument* document = bvDocManagerPtr()->curDocument();
  return document != nullptr ? testmodule::fileNameOf(document->fileName()) : "(none)";
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int bvrxEntryPoint(int message, void* appId) {
  switch (message) {
    case BvRx::kInitAppMsg: initialise(appId); break;
    case BvRx::kUnloadAppMsg: unload(); break;
    case BvRx::kLoadDwgMsg: testmodule::say("message 3 " + currentDrawing()); break;
    case BvRx::kUnloadDwgMsg: testmodule::say("message 4 " + currentDrawing()); break;
    default: testmodule::say("message " + std::to_string(message)); break;
  }
  return 0;
}

extern "C" __attribute__((visibility("default"))) int bvrxGetApiVersion() {
  // The qualified name reaches the host's function; unqualified, this would call itself.
  return BvRx::bvrxGetApiVersion();
}
