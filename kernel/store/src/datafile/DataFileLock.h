// The advisory lock that keeps two saves of one data file from interleaving their read, merge
// and write.
#pragma once

#include <bvad/BvString.h>

#include <chrono>

namespace store_detail {

// How long a save waits for another process's save of the same data file.
inline constexpr std::chrono::milliseconds kDataFileLockWait{10000};

// An exclusive flock on the file "note.lock" in a note folder (created when missing), held for
// the guard's life. The system releases it when the holding process dies, so a stale lock file
// never blocks.
class DataFileLock {
public:
  // Waits at most wait for the lock; locked() tells whether it was had.
  DataFileLock(const BvString& noteFolder, std::chrono::milliseconds wait);
  ~DataFileLock();
  DataFileLock(const DataFileLock&) = delete;
  DataFileLock& operator=(const DataFileLock&) = delete;

  [[nodiscard]] bool locked() const { return locked_; }

private:
  int fd_ = -1;
  bool locked_ = false;
};

}  // namespace store_detail
