// Whether a module is loading, for the classes registered meanwhile.
#include <rx/BvRxModuleClasses.h>

namespace {

// Modules load on the main thread only.
int loadingDepth = 0;

}  // namespace

bvrx_internal::ModuleLoadingScope::ModuleLoadingScope() { ++loadingDepth; }

bvrx_internal::ModuleLoadingScope::~ModuleLoadingScope() { --loadingDepth; }

bool bvrx_internal::isModuleLoading() { return loadingDepth > 0; }
