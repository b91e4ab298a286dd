// A private runtime folder for Qt when the session has none (a shell without a login
// session, a container), so that Qt does not warn on every run.
#pragma once

#include <filesystem>

class PrivateRuntimeFolder {
public:
  // Sets XDG_RUNTIME_DIR to a fresh folder only the user can enter, unless it is set already.
  PrivateRuntimeFolder();
  // Removes the folder it made.
  ~PrivateRuntimeFolder();
  PrivateRuntimeFolder(const PrivateRuntimeFolder&) = delete;
  PrivateRuntimeFolder& operator=(const PrivateRuntimeFolder&) = delete;

private:
  std::filesystem::path made_;
};
