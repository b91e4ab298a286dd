// A second test module: it prints each message it gets, so that tests see the order of modules.
#include <bvad/BvRxDynamicLinker.h>
#include <bvad/BvTranscript.h>

extern "C" __attribute__((visibility("default"))) int bvrxEntryPoint(int message, void* appId) {
  if (message == BvRx::kInitAppMsg)
    static_cast<void>(bvrxUnlockApplication(appId));
  bvTranscriptLine("[echo] message " + std::to_string(message));
  return 0;
}
