// A temporary file beside a target, locked while it lives, removed unless it was renamed into
// place.
#pragma once

#include <string>

namespace bvnote_download {

class PartFile {
public:
  // Creates "<target>.part-XXXXXX" in the target's folder (and that folder when missing), after
  // removing the part files that downloads which died left there.
  explicit PartFile(const std::string& target);
  ~PartFile();
  PartFile(const PartFile&) = delete;
  PartFile& operator=(const PartFile&) = delete;

  // False when the file could not be created.
  [[nodiscard]] bool isOpen() const { return descriptor_ >= 0; }
  [[nodiscard]] int descriptor() const { return descriptor_; }
  [[nodiscard]] const std::string& path() const { return path_; }
  // Gives the file the mode of a new file (0666 less the umask), flushes, closes and renames it
  // over the target; false and removed on failure.
  [[nodiscard]] bool commit();

private:
  void discard();

  std::string target_;
  std::string path_;
  int descriptor_ = -1;
  bool committed_ = false;
};

}  // namespace bvnote_download
