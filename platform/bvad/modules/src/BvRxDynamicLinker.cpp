// Loading modules with dlopen, their entry-point messages and their bookkeeping.
#include <bvad/BvRxDictionary.h>
#include <bvad/BvRxDynamicLinker.h>
#include <bvad/BvTranscript.h>

#include <db/LeftOpenCheck.h>
#include <rx/BvRxModuleClasses.h>

#include <dlfcn.h>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <system_error>

namespace {

constexpr int kHostApiVersion = 1;
constexpr const wchar_t* kRegistryKey = L"DynamicLinker";

std::string fileNameOf(const std::string& path) {
  return std::filesystem::path(path).filename().string();
}

// dlopen searches the library path for a bare name; a module is always a file.
std::string dlopenPathOf(const std::string& path) {
  return path.find('/') == std::string::npos ? "./" + path : path;
}

std::string lastDlError() {
  const char* text = dlerror();
  return text != nullptr ? text : "unknown dlopen error";
}

}  // namespace

namespace BvRx {
int bvrxGetApiVersion() { return kHostApiVersion; }
}  // namespace BvRx

struct BvRxDynamicLinker::Module {
  std::string path;
  void* handle = nullptr;
  BvRxEntryPoint entryPoint = nullptr;
  bool mdiAware = false;
  bool locked = true;
};

BVRX_DEFINE_MEMBERS(BvRxDynamicLinker, BvRxObject)

BvRxDynamicLinker::BvRxDynamicLinker() = default;

// Modules still loaded when the process ends stay mapped: unloading them runs module code,
// which belongs in unloadAll, not in the destruction of statics.
BvRxDynamicLinker::~BvRxDynamicLinker() = default;

bool BvRxDynamicLinker::loadModule(const std::string& path, std::string& error) {
  const auto fail = [&](const std::string& reason) {
    error = "cannot load module \"" + path + "\": " + reason;
    return false;
  };
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(path, ignored))
    return fail("no such file");
  const std::string fileName = fileNameOf(path);
  // A second file of the same name would bring a second copy of its classes into the process.
  for (const std::unique_ptr<Module>& loaded : modules_)
    if (fileNameOf(loaded->path) == fileName)
      return fail("a module of that name is already loaded from \"" + loaded->path + "\"");

  // The classes of the module's libraries register as its library is mapped.
  const bvrx_internal::ModuleLoadingScope loading;
  auto module = std::make_unique<Module>();
  module->path = path;
  dlerror();
  module->handle = dlopen(dlopenPathOf(path).c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module->handle == nullptr)
    return fail(lastDlError());
  module->entryPoint = reinterpret_cast<BvRxEntryPoint>(dlsym(module->handle, kBvRxEntryPointName));
  if (module->entryPoint == nullptr) {
    dlclose(module->handle);
    return fail(std::string("no entry point ") + kBvRxEntryPointName);
  }

  return initialise(std::move(module), error);
}

bool BvRxDynamicLinker::addLinkedModule(const std::string& name, BvRxEntryPoint entryPoint,
                                        std::string& error) {
  if (entryPoint == nullptr) {
    error = "cannot add module \"" + name + "\": no entry point";
    return false;
  }
  if (appIdOf(name) != nullptr) {
    error = "cannot add module \"" + name + "\": a module of that name is already loaded";
    return false;
  }
  auto module = std::make_unique<Module>();
  module->path = name;
  module->entryPoint = entryPoint;
  return initialise(std::move(module), error);
}

bool BvRxDynamicLinker::initialise(std::unique_ptr<Module> module, std::string& error) {
  const bvrx_internal::ModuleLoadingScope loading;
  Module& added = *modules_.emplace_back(std::move(module));
  if (const int result = send(added, BvRx::kInitAppMsg); result != 0) {
    error = "cannot load module \"" + added.path +
            "\": initialisation refused (entry point answered " + std::to_string(result) + ")";
    release(added);
    return false;
  }
  return true;
}

void BvRxDynamicLinker::release(Module& module) {
  const auto position =
      std::find_if(modules_.begin(), modules_.end(),
                   [&](const std::unique_ptr<Module>& m) { return m.get() == &module; });
  if (position == modules_.end())
    return;
  const std::unique_ptr<Module> released = std::move(*position);
  modules_.erase(position);
  if (released->handle != nullptr)
    dlclose(released->handle);
}

int BvRxDynamicLinker::send(Module& module, int message) {
  const std::size_t openBefore = bvdbOpenObjectCount();
  const std::string path = module.path;
  const int result = call(module, message);
  bvdb_internal::reportObjectsLeftOpen(openBefore, "module \"" + path + "\" (message " +
                                                       std::to_string(message) + ")");
  return result;
}

int BvRxDynamicLinker::call(Module& module, int message) {
  try {
    return module.entryPoint(message, &module);
  } catch (const std::exception& exception) {
    bvTranscriptLine("module \"" + module.path + "\": message " + std::to_string(message) +
                     " ended in an exception: " + exception.what());
  } catch (...) {
    bvTranscriptLine("module \"" + module.path + "\": message " + std::to_string(message) +
                     " ended in an exception");
  }
  return -1;
}

// By index: a module may load another one while it handles a message; that one has had its
// own kInitAppMsg and is left out of this round.
void BvRxDynamicLinker::sendToAll(int message) {
  const std::size_t count = modules_.size();
  for (std::size_t i = 0; i < count && i < modules_.size(); ++i)
    static_cast<void>(send(*modules_[i], message));
}

void BvRxDynamicLinker::unloadAll() {
  while (!modules_.empty())
    unload(*modules_.back());
}

bool BvRxDynamicLinker::unloadModule(void* appId) {
  Module* module = find(appId);
  if (module == nullptr || module->locked)
    return false;
  unload(*module);
  return true;
}

void BvRxDynamicLinker::unload(Module& module) {
  static_cast<void>(send(module, BvRx::kUnloadAppMsg));
  release(module);
}

void* BvRxDynamicLinker::appIdOf(const std::string& path) const {
  for (const std::unique_ptr<Module>& module : modules_)
    if (module->path == path)
      return module.get();
  return nullptr;
}

std::vector<std::string> BvRxDynamicLinker::loadedModules() const {
  std::vector<std::string> paths;
  for (const std::unique_ptr<Module>& module : modules_)
    paths.push_back(module->path);
  return paths;
}

BvRxDynamicLinker::Module* BvRxDynamicLinker::find(void* appId) const {
  for (const std::unique_ptr<Module>& module : modules_)
    if (module.get() == appId)
      return module.get();
  return nullptr;
}

bool BvRxDynamicLinker::registerAppMDIAware(void* appId) {
  Module* module = find(appId);
  if (module == nullptr)
    return false;
  module->mdiAware = true;
  return true;
}

bool BvRxDynamicLinker::isAppMDIAware(void* appId) const {
  const Module* module = find(appId);
  return module != nullptr && module->mdiAware;
}

bool BvRxDynamicLinker::unlockApplication(void* appId) {
  Module* module = find(appId);
  if (module == nullptr)
    return false;
  module->locked = false;
  return true;
}

bool BvRxDynamicLinker::isApplicationLocked(void* appId) const {
  const Module* module = find(appId);
  return module != nullptr && module->locked;
}

BvRxDynamicLinker* bvrxDynamicLinker() {
  static BvRxDynamicLinker* const linker = [] {
    static BvRxDynamicLinker instance;
    bvrxSysRegistry()->atPut(kRegistryKey, &instance);
    return &instance;
  }();
  return linker;
}

namespace {
// The registry holds the linker as soon as the library is loaded.
[[maybe_unused]] BvRxDynamicLinker* const registeredLinker = bvrxDynamicLinker();
}  // namespace

bool bvrxUnlockApplication(void* appId) { return bvrxDynamicLinker()->unlockApplication(appId); }
