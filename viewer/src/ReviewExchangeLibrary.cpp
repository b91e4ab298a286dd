// Opening the review exchange library with dlopen.
#include "ReviewExchangeLibrary.h"

#include <dlfcn.h>

#include <filesystem>

namespace {

// One record for the whole process holds the module folder, the dlopen handle and the function
// table. The folder has to be set before the first request. That request opens the library, looks
// up its entry symbol and keeps the table the entry returns, so later requests never reach the
// loader. A failed open or symbol lookup keeps nothing, and the next request tries again.
struct OpenedLibrary {
  std::string folder;
  void* handle = nullptr;
  const ReviewExchangeApi* api = nullptr;
};

OpenedLibrary& library() {
  static OpenedLibrary opened;
  return opened;
}

}  // namespace

void setReviewExchangeFolder(const std::string& moduleFolder) { library().folder = moduleFolder; }

const ReviewExchangeApi* reviewExchange(std::string& error) {
  OpenedLibrary& opened = library();
  if (opened.api != nullptr)
    return opened.api;
  const std::string path =
      std::filesystem::absolute(std::filesystem::path(opened.folder) / kReviewExchangeLibrary)
          .string();
  opened.handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (opened.handle == nullptr) {
    const char* reason = dlerror();
    error = "the review exchange is not available: " +
            std::string(reason != nullptr ? reason : "cannot open " + path);
    return nullptr;
  }
  using Entry = const ReviewExchangeApi* (*)();
  const auto entry = reinterpret_cast<Entry>(dlsym(opened.handle, kReviewExchangeSymbol));
  if (entry == nullptr) {
    error = "the review exchange is not available: " + path + " has no " + kReviewExchangeSymbol;
    closeReviewExchange();
    return nullptr;
  }
  opened.api = entry();
  return opened.api;
}

// Handle and table are cleared together, so the next request opens the library afresh. Tables
// handed out earlier must not be used after this.
void closeReviewExchange() {
  OpenedLibrary& opened = library();
  if (opened.handle != nullptr)
    dlclose(opened.handle);
  opened.handle = nullptr;
  opened.api = nullptr;
}
