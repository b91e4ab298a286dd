// Switching the host's current resource handle to the module's and back.
#include <frame/ModuleResourceScope.h>

#include <frame/ModuleGlobals.h>

#include <bvad/BvUiResource.h>

ModuleResourceScope::ModuleResourceScope() : previousHandle_(bvuiCurrentResourceHandle()) {
  bvuiSetCurrentResourceHandle(ModuleResourceHandle());
}

ModuleResourceScope::~ModuleResourceScope() { bvuiSetCurrentResourceHandle(previousHandle_); }
