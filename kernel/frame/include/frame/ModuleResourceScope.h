// ModuleResourceScope: the module's own dialog resources for the life of a dialog object.
#pragma once

#include <bvad/BvUiTypes.h>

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
