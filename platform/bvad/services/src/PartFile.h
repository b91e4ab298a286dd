// A temporary file beside a target, removed unless it was renamed into place.
#pragma once

#include <string>

namespace bvnote_download {

class PartFile {
public:
  // Creates "<target>.part-XXXXXX" in the target's folder (and that folder when missing).
  explicit PartFile(const std::string& target);
  ~PartFile();
  PartFile(const PartFile&) = delete;
  PartFile& operator=(const PartFile&) = delete;

  // False when the file could not be created.
  [[nodiscard]] bool isOpen() const { return descriptor_ >= 0; }
  [[nodiscard]] int descriptor() const { return descriptor_; }
  [[nodiscard]] const std::string& path() const { return path_; }
  // Flushes, closes and renames the file over the target; false and removed on failure.
  [[nodiscard]] bool commit();

private:
  void discard();

  std::string target_;
  std::string path_;
  int descriptor_ = -1;
  bool committed_ = false;
};

}  // namespace bvnote_download
