// The fuzz targets' scratch folder and failure report.
#include "FuzzSupport.h"

#include <bvad/BvHostSettings.h>
#include <bvad/QxGlSystem.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fuzz {

namespace {

// The folder goes with the process.
struct Scratch {
  Scratch() {
    // mkdtemp writes the final name over the X's, so the pattern must be a writable array.
    char pattern[] = "/tmp/qxn-fuzz-XXXXXX";
    if (mkdtemp(pattern) == nullptr)
      Fail("cannot make a scratch folder");
    folder = std::string(pattern) + "/";
    BvHostSettings::instance().useFile(folder + "settings.ini");
    CQxGlSystem::instance()->setViewerServiceEnabled(true);
  }
  ~Scratch() {
    // The error_code overload reports a failure instead of throwing, which would end the process
    // from a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  std::string folder;
};

}  // namespace

const std::string& ScratchFolder() {
  // A function-local static: the first call sets up the host, and the destructor runs at normal
  // exit.
  static const Scratch scratch;
  return scratch.folder;
}

std::string WriteScratchFile(const std::string& name, const std::string& bytes) {
  const std::string path = ScratchFolder() + name;
  // A name is reused from input to input; truncating leaves no bytes of a longer earlier one.
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!file)
    Fail("cannot write " + path);
  return path;
}

void Fail(const std::string& what) {
  std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
  std::abort();
}

}  // namespace fuzz
