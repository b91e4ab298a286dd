// A temporary file beside a target: what a transfer writes before it is known to be complete.
#include "PartFile.h"

#include <bvad/BvTemporaryFiles.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace bvnote_download {
namespace {

constexpr mode_t kUsualUmask = 022;

// The process's umask, read without changing it (umask(2) would, for every thread); the usual
// one when the system does not say.
mode_t currentUmask() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("Umask:", 0) == 0)
      return static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8)) & 0777;
  }
  return kUsualUmask;
}

}  // namespace

PartFile::PartFile(const std::string& target) : target_(target) {
  const std::filesystem::path folder = std::filesystem::path(target).parent_path();
  std::error_code ignored;
  if (!folder.empty())
    std::filesystem::create_directories(folder, ignored);
  // Part files of downloads that died go first.
  bvRemoveStalePartFiles(folder.empty() ? std::string(".") : folder.string());
  descriptor_ = bvCreateLockedPartFile(target, path_);
}

PartFile::~PartFile() {
  if (!committed_)
    discard();
}

void PartFile::discard() {
  if (descriptor_ >= 0)
    ::close(descriptor_);
  descriptor_ = -1;
  if (!path_.empty())
    std::remove(path_.c_str());
}

bool PartFile::commit() {
  if (descriptor_ < 0)
    return false;
  // Readable as any new file of the user, now that it is complete.
  const bool opened = ::fchmod(descriptor_, 0666 & ~currentUmask()) == 0;
  const bool synced = opened && ::fsync(descriptor_) == 0;
  const bool closed = ::close(descriptor_) == 0;
  descriptor_ = -1;
  if (!synced || !closed || std::rename(path_.c_str(), target_.c_str()) != 0) {
    discard();
    return false;
  }
  committed_ = true;
  return true;
}

}  // namespace bvnote_download
