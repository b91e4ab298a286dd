// The two functions QXNoteKernel.qrx exports to the host.
#include <frame/ModuleEntryPoint.h>

#include <bvad/BvRxDynamicLinker.h>

extern "C" {

__attribute__((visibility("default"))) int bvrxEntryPoint(int message, void* appId) {
  return ModuleEntryPoint(message, appId);
}

__attribute__((visibility("default"))) int bvrxGetApiVersion() { return BvRx::bvrxGetApiVersion(); }

}  // extern "C"
