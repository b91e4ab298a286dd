// The advisory lock of a note folder's data file.
#include "datafile/DataFileLock.h"

#include "datafile/DataFileNames.h"

#include <store/datafile/PathParts.h>
#include <store/record/TextEncoding.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <thread>

namespace store_detail {
namespace {

constexpr std::chrono::milliseconds kRetryStep{50};

}  // namespace

DataFileLock::DataFileLock(const BvString& noteFolder, std::chrono::milliseconds wait) {
  const std::string path = ToUtf8(JoinPath(noteFolder, kLockFileName));
  fd_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd_ < 0)
    return;
  const auto deadline = std::chrono::steady_clock::now() + wait;
  for (;;) {
    if (flock(fd_, LOCK_EX | LOCK_NB) == 0)
      return;
    if (errno != EWOULDBLOCK && errno != EINTR)
      return;
    if (std::chrono::steady_clock::now() >= deadline) {
      busy_ = true;
      return;
    }
    std::this_thread::sleep_for(kRetryStep);
  }
}

DataFileLock::~DataFileLock() {
  // Closing the file releases the lock.
  if (fd_ >= 0)
    close(fd_);
}

}  // namespace store_detail
