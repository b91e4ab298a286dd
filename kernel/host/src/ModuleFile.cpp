// The module's own file and load address, found with the dynamic linker's address lookup.
#include <host/ModuleFile.h>

#include <dlfcn.h>
#include <link.h>

#include <system_error>

namespace {

// Any address inside this module will do.
void* addressInThisModule() { return reinterpret_cast<void*>(&ModuleFilePath); }

}  // namespace

std::filesystem::path ModuleFilePath() {
  Dl_info info{};
  link_map* map = nullptr;
  if (dladdr1(addressInThisModule(), &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP) == 0)
    return {};
  std::error_code error;
  // The program itself has no name in its link map (dladdr would give argv[0]).
  if (map == nullptr || map->l_name == nullptr || map->l_name[0] == '\0') {
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : program;
  }
  std::filesystem::path module = std::filesystem::absolute(map->l_name, error);
  return error ? std::filesystem::path() : module;
}

HINSTANCE ModuleInstanceHandle() {
  Dl_info info{};
  if (dladdr(addressInThisModule(), &info) == 0)
    return nullptr;
  return static_cast<HINSTANCE>(info.dli_fbase);
}
