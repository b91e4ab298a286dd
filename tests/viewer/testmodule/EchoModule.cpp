// A second test module: it prints each message it gets, so that tests see the order of modules.
// VIEWER_ECHO_REFUSE=1 makes it refuse message 1; VIEWER_ECHO_THROW=N makes message N throw.
#include <bvad/BvRxDynamicLinker.h>
#include <bvad/BvTranscript.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {
bool environmentIs(const char* name, const std::string& value) {
  const char* text = std::getenv(name);
  return text != nullptr && value == text;
}
}  // namespace

extern "C" __attribute__((visibility("default"))) int bvrxEntryPoint(int message, void* appId) {
  bvTranscriptLine("[echo] message " + std::to_string(message));
  if (environmentIs("VIEWER_ECHO_THROW", std::to_string(message)))
    throw std::runtime_error("echo module fails on purpose");
  if (message != BvRx::kInitAppMsg)
    return 0;
  if (environmentIs("VIEWER_ECHO_REFUSE", "1"))
    return 1;
  static_cast<void>(bvrxUnlockApplication(appId));
  return 0;
}
