// The dialog resources of the loaded modules and the framework's current resource handle.
#include <bvad/BvUiResource.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>

namespace {

// Keeps each module's dialog templates in one process-wide table, keyed by the module's handle.
// Registering, unregistering and finding all take the table's mutex, so they may run on different
// threads. The current resource handle is a separate atomic that is not checked against the table.
struct ResourceTable {
  std::mutex mutex;
  std::map<HINSTANCE, std::vector<BvUiDialogTemplate>> templatesByHandle;
};

// Made on first use, so modules may register while static objects are still being set up.
ResourceTable& resourceTable() {
  static ResourceTable table;
  return table;
}

std::atomic<HINSTANCE> currentResourceHandle{nullptr};

}  // namespace

void bvuiRegisterResources(HINSTANCE handle, std::vector<BvUiDialogTemplate> templates) {
  ResourceTable& table = resourceTable();
  std::lock_guard lock(table.mutex);
  // Replaces whatever the handle had registered before; the lists are not merged.
  table.templatesByHandle[handle] = std::move(templates);
}

void bvuiUnregisterResources(HINSTANCE handle) {
  ResourceTable& table = resourceTable();
  std::lock_guard lock(table.mutex);
  table.templatesByHandle.erase(handle);
}

std::optional<BvUiDialogTemplate> bvuiFindDialogTemplate(HINSTANCE handle, UINT id) {
  ResourceTable& table = resourceTable();
  std::lock_guard lock(table.mutex);
  const auto module = table.templatesByHandle.find(handle);
  if (module == table.templatesByHandle.end())
    return std::nullopt;
  const auto& templates = module->second;
  const auto found = std::find_if(templates.begin(), templates.end(),
                                  [id](const BvUiDialogTemplate& t) { return t.id == id; });
  if (found == templates.end())
    return std::nullopt;
  // A copy, so it stays usable after the lock is released and the module unregistered.
  return *found;
}

HINSTANCE bvuiCurrentResourceHandle() { return currentResourceHandle.load(); }

void bvuiSetCurrentResourceHandle(HINSTANCE handle) { currentResourceHandle.store(handle); }
