// ModuleResourceScope: the module's own dialog resources for the life of a dialog object.
#pragma once

#include <bvad/BvUiTypes.h>

// The handle under which the module's dialog resources are registered with the host's user
// interface; null while they are not registered.
[[nodiscard]] HINSTANCE ModuleResourceHandle();
// Set by the module's global-order code when it registers and withdraws its resources.
void SetModuleResourceHandle(HINSTANCE handle);

// While it lives, the host's current resource handle is the module's resource handle; the
// destructor puts back the handle that was current before.
class ModuleResourceScope {
public:
  ModuleResourceScope();
  ~ModuleResourceScope();
  ModuleResourceScope(const ModuleResourceScope&) = delete;
  ModuleResourceScope& operator=(const ModuleResourceScope&) = delete;

private:
  HINSTANCE previousHandle_;
};
