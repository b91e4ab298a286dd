// The private runtime folder.
#include "RuntimeFolder.h"

#include <cstdlib>
#include <string>
#include <system_error>

// Makes a temporary folder when XDG_RUNTIME_DIR is unset or empty; otherwise made_ stays empty,
// which tells the destructor to remove nothing.
PrivateRuntimeFolder::PrivateRuntimeFolder() {
  const char* given = std::getenv("XDG_RUNTIME_DIR");
  if (given != nullptr && *given != '\0')
    return;
  std::error_code error;
  std::string pattern =
      (std::filesystem::temp_directory_path(error) / "bvviewer-runtime-XXXXXX").string();
  if (error || ::mkdtemp(pattern.data()) == nullptr)
    return;  // Qt then picks its own fallback, with its warning
  // mkdtemp has replaced the X's in place, so pattern now names the real folder.
  made_ = pattern;
  setenv("XDG_RUNTIME_DIR", pattern.c_str(), 1);
}

PrivateRuntimeFolder::~PrivateRuntimeFolder() {
  if (made_.empty())
    return;
  std::error_code ignored;
  std::filesystem::remove_all(made_, ignored);
}
