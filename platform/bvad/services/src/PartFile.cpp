// A temporary file beside a target: what a transfer writes before it is known to be complete.
#include "PartFile.h"

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace bvnote_download {

PartFile::PartFile(const std::string& target) : target_(target) {
  const std::filesystem::path folder = std::filesystem::path(target).parent_path();
  std::error_code ignored;
  if (!folder.empty())
    std::filesystem::create_directories(folder, ignored);
  std::string pattern = target + ".part-XXXXXX";
  descriptor_ = ::mkstemp(pattern.data());
  if (descriptor_ >= 0)
    path_ = pattern;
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
  const bool synced = ::fsync(descriptor_) == 0;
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
