// BvRxDynamicLinker: the host's loader of modules (.qrx), their entry points and their messages.
#pragma once

#include <bvad/BvRxObject.h>

#include <memory>
#include <string>
#include <vector>

namespace BvRx {

// The messages the host sends to a module's entry point bvrxEntryPoint(message, appId).
enum AppMsgCode {
  kInitAppMsg = 1,    // after loading: the module plugs itself in
  kUnloadAppMsg = 2,  // before unloading: the module undoes message 1
  kLoadDwgMsg = 3,    // a drawing has been loaded; it is the working database
  kUnloadDwgMsg = 4,  // a drawing is being unloaded
};

// The version of the host's module interface. A module's exported C function
// bvrxGetApiVersion forwards to this one.
int bvrxGetApiVersion();

}  // namespace BvRx

// The signature of the entry point every module exports with C linkage.
using BvRxEntryPoint = int (*)(int message, void* appId);
inline constexpr const char* kBvRxEntryPointName = "bvrxEntryPoint";

// Loads modules with dlopen into the one class tree of the process: a module that links
// libbvad.so and other modules by soname shares the files the host has loaded. Each loaded
// module is known by an opaque appId, which its entry point receives with every message.
// Registered in bvrxSysRegistry() as "DynamicLinker". Used on the user-interface thread.
class BvRxDynamicLinker : public BvRxObject {
  BVRX_DECLARE_MEMBERS(BvRxDynamicLinker);

public:
  BvRxDynamicLinker();
  ~BvRxDynamicLinker() override;
  BvRxDynamicLinker(const BvRxDynamicLinker&) = delete;
  BvRxDynamicLinker& operator=(const BvRxDynamicLinker&) = delete;

  // Loads the module file at path, finds its entry point and sends it kInitAppMsg. A module
  // that cannot be loaded (no such file, a file of the same name already loaded, a dlopen
  // error, no entry point, initialisation refused with a non-zero result) is not kept, and
  // error gets one line naming the module and the reason.
  [[nodiscard]] bool loadModule(const std::string& path, std::string& error);

  // Sends message to every loaded module, in load order.
  void sendToAll(int message);

  // Sends kUnloadAppMsg to every module and unloads it, in reverse load order.
  void unloadAll();

  // The files of the loaded modules, in load order.
  std::vector<std::string> loadedModules() const;

  // Bookkeeping a module asks for about itself; false for an appId that is not loaded.
  [[nodiscard]] bool registerAppMDIAware(void* appId);
  bool isAppMDIAware(void* appId) const;
  [[nodiscard]] bool unlockApplication(void* appId);
  // A module is locked (not to be unloaded on request) until it unlocks itself.
  bool isApplicationLocked(void* appId) const;

  struct Module;

private:
  Module* find(void* appId) const;
  // Calls the entry point; an exception from the module is caught and reported.
  int send(Module& module, int message);

  std::vector<std::unique_ptr<Module>> modules_;
};

// The host's dynamic linker (the one in the system registry).
BvRxDynamicLinker* bvrxDynamicLinker();

// Lets the host unload the module of appId later; false for an unknown appId.
bool bvrxUnlockApplication(void* appId);
