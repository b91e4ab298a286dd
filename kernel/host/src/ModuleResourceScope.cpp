// Switching the host's current resource handle to the module's and back.
#include <host/ModuleResourceScope.h>

#include <bvad/BvUiResource.h>

namespace {

HINSTANCE g_moduleResourceHandle = nullptr;

}  // namespace

HINSTANCE ModuleResourceHandle() { return g_moduleResourceHandle; }

void SetModuleResourceHandle(HINSTANCE handle) { g_moduleResourceHandle = handle; }

ModuleResourceScope::ModuleResourceScope() : previousHandle_(bvuiCurrentResourceHandle()) {
  bvuiSetCurrentResourceHandle(ModuleResourceHandle());
}

ModuleResourceScope::~ModuleResourceScope() { bvuiSetCurrentResourceHandle(previousHandle_); }
