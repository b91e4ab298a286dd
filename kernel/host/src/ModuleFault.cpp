// Faults caught at the module's boundary go to the standard error stream.
#include <host/ModuleFault.h>

#include <cstdio>

void ReportModuleFault(const char* where, const std::exception* error) noexcept {
  std::fprintf(stderr, "QXNoteKernel: %s: %s\n", where,
               error != nullptr ? error->what() : "unknown exception");
}
