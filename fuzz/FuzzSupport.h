// What the fuzz targets share: a folder of their own for the files they read, the host's
// settings in it, and a check that stops the run at the first broken promise.
#pragma once

#include <string>

namespace fuzz {

// The process's scratch folder, made on first use (ending with "/"), with the host settings
// file and the viewer service in place.
const std::string& ScratchFolder();

// Writes bytes to a file of the scratch folder and answers its path.
std::string WriteScratchFile(const std::string& name, const std::string& bytes);

// Prints what went wrong and aborts, so that libFuzzer keeps the input.
[[noreturn]] void Fail(const std::string& what);

}  // namespace fuzz

#define FUZZ_CHECK(condition, what)                                                                \
  do {                                                                                             \
    if (!(condition))                                                                              \
      ::fuzz::Fail(what);                                                                          \
  } while (false)
