// A module for the editor tests: it writes every entry-point message it gets to the transcript.
#include <bvad/BvRxDynamicLinker.h>
#include <bvad/BvTranscript.h>

#include <string>

extern "C" __attribute__((visibility("default"))) int bvrxEntryPoint(int message, void* appId) {
  bvTranscriptLine("[module] message " + std::to_string(message));
  if (message == BvRx::kInitAppMsg)
    (void)bvrxUnlockApplication(appId);
  return 0;
}
