// The advisory lock that keeps two writers of one data file (two viewers' saves, the data-file
// tool) from interleaving their read, merge and write.
#pragma once

#include <bvad/BvString.h>

#include <chrono>
#include <system_error>

// How long a writer waits for another process's save of the same data file.
inline constexpr std::chrono::milliseconds kDataFileLockWait{10000};

// An exclusive flock on the file "note.lock" in a note folder (created when missing), held for
// the guard's life. The system releases it when the holding process dies, so a stale lock file
// never blocks. The lock file is opened without following a link and must be a regular file.
class DataFileLock {
public:
  // Waits at most wait for the lock.
  DataFileLock(const BvString& noteFolder, std::chrono::milliseconds wait);
  ~DataFileLock();
  DataFileLock(const DataFileLock&) = delete;
  DataFileLock& operator=(const DataFileLock&) = delete;

  // Why the lock is not held: the system's reason when the lock file cannot be opened or locked,
  // SaveError::kDataFileBusy when another process held it for the whole wait,
  // SaveError::kLockNotARegularFile for a link or another kind of file; empty when it is held.
  [[nodiscard]] const std::error_code& error() const { return error_; }

private:
  int fd_ = -1;
  std::error_code error_;
};
