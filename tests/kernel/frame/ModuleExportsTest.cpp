// The built QXNoteKernel.qrx, opened as the host opens it: it exports the host's two entry
// points and answers the host's own API version.
#include <bvad/BvRxDynamicLinker.h>

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace {

struct ModuleHandle {
  void* handle = dlopen(QXN_KERNEL_MODULE, RTLD_NOW | RTLD_LOCAL);
  ~ModuleHandle() {
    if (handle != nullptr)
      dlclose(handle);
  }
};

}  // namespace

TEST(ModuleExportsTest, ApiVersionIsTheHostsOwn) {
  const ModuleHandle module;
  ASSERT_NE(module.handle, nullptr) << dlerror();
  using ApiVersion = int (*)();
  const auto version = reinterpret_cast<ApiVersion>(dlsym(module.handle, "bvrxGetApiVersion"));
  ASSERT_NE(version, nullptr) << dlerror();
  EXPECT_EQ(version(), BvRx::bvrxGetApiVersion());
  EXPECT_NE(dlsym(module.handle, "bvrxEntryPoint"), nullptr);
}
