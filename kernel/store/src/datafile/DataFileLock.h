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
  // Waits at most wait for the lock.
  DataFileLock(const BvString& noteFolder, std::chrono::milliseconds wait);
  ~DataFileLock();
  DataFileLock(const DataFileLock&) = delete;
  DataFileLock& operator=(const DataFileLock&) = delete;

  // Another process held the lock for the whole wait.
  [[nodiscard]] bool busy() const { return busy_; }

private:
  int fd_ = -1;
  bool busy_ = false;  // false also when the lock file cannot be made: there is no one to wait for
};

}  // namespace store_detail
