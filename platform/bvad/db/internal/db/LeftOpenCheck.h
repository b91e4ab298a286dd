// The host's check that whatever it called (a command, a module message, a note-service
// callback, a reactor) closed every object it opened.
#pragma once

#include <bvad/BvDbOpen.h>

#include <cstddef>
#include <string>

namespace bvdb_internal {

// When more objects are open than openBefore, reports a programming error that says what ran
// ("WHAT left objects open:") and lists the open objects.
void reportObjectsLeftOpen(std::size_t openBefore, const std::string& what);

// Runs call, then reports the objects it left open.
template <typename Call>
void runCheckingOpens(const char* what, Call&& call) {
  const std::size_t openBefore = bvdbOpenObjectCount();
  call();
  if (bvdbOpenObjectCount() > openBefore)
    reportObjectsLeftOpen(openBefore, what);
}

}  // namespace bvdb_internal
