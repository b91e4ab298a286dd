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

  // Plugs in a module whose code is linked into the program itself (a test of a module's
  // code): known by name in place of a file, it is sent kInitAppMsg and every later message like
  // a loaded file. The same refusals as loadModule (a name already loaded, initialisation
  // refused).
  [[nodiscard]] bool addLinkedModule(const std::string& name, BvRxEntryPoint entryPoint,
                                     std::string& error);
  // Sends kUnloadAppMsg to the module of appId and unloads it; false, and nothing is sent, for
  // an unknown appId or a module that has not unlocked itself.
  bool unloadModule(void* appId);
  // The appId of the module loaded from path (or added under that name); null when there is
  // none.
  void* appIdOf(const std::string& path) const;

  // Sends message to every loaded module, in load order. Objects a module leaves open after a
  // message are a programming error.
  void sendToAll(int message);

  // Sends kUnloadAppMsg to every module and unloads it, in reverse load order, locked or not
  // (the host is closing).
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
  // Keeps the module and sends it kInitAppMsg; a refusal unloads it again.
  bool initialise(std::unique_ptr<Module> module, std::string& error);
  // Calls the entry point; an exception from the module is caught and reported, and objects
  // left open are a programming error.
  int send(Module& module, int message);
  int call(Module& module, int message);
  // Sends kUnloadAppMsg and releases the module.
  void unload(Module& module);
  // Forgets the module and closes its file (a linked module has none).
  void release(Module& module);

  std::vector<std::unique_ptr<Module>> modules_;
};

// The host's dynamic linker (the one in the system registry).
BvRxDynamicLinker* bvrxDynamicLinker();

// Lets the host unload the module of appId later; false for an unknown appId.
bool bvrxUnlockApplication(void* appId);
