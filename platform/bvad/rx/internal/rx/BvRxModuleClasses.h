// Telling the classes a module brings from the host's own: a class registered while a module
// loads is the module's.
#pragma once

namespace bvrx_internal {

// While one lives (the loading of a module: its library mapped, its initialisation), classes
// registered are marked as a module's. Nests.
class ModuleLoadingScope {
public:
  ModuleLoadingScope();
  ~ModuleLoadingScope();
  ModuleLoadingScope(const ModuleLoadingScope&) = delete;
  ModuleLoadingScope& operator=(const ModuleLoadingScope&) = delete;
};

// Whether a module is loading now.
[[nodiscard]] bool isModuleLoading();

}  // namespace bvrx_internal
