// The one place where programming errors of the host's callers are reported.
#include <bvad/BvProgrammingError.h>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

void printAndAbort(const std::string& message) {
  std::fprintf(stderr, "bvad: programming error: %s\n", message.c_str());
  std::fflush(stderr);
  std::abort();
}

BvProgrammingErrorHandler& installedHandler() {
  static BvProgrammingErrorHandler handler;
  return handler;
}

}  // namespace

BvProgrammingErrorHandler bvSetProgrammingErrorHandler(BvProgrammingErrorHandler handler) {
  return std::exchange(installedHandler(), std::move(handler));
}

void bvReportProgrammingError(const std::string& message) {
  const BvProgrammingErrorHandler& handler = installedHandler();
  if (handler)
    handler(message);
  else
    printAndAbort(message);
}
