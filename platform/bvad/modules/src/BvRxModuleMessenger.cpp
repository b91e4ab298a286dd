// Messages to every loaded module go through the host's dynamic linker.
#include <bvad/BvRxDynamicLinker.h>
#include <bvad/BvRxModuleMessenger.h>

void BvRxModuleMessenger::sendToAll(int message) { bvrxDynamicLinker()->sendToAll(message); }
