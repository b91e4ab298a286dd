// The advisory lock of a note folder's data file.
#include <store/datafile/DataFileLock.h>

#include <store/SaveError.h>
#include <store/datafile/PathParts.h>
#include <store/record/TextEncoding.h>

#include "datafile/DataFileNames.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <thread>

namespace {

constexpr std::chrono::milliseconds kRetryStep{50};

std::error_code systemError() { return {errno, std::system_category()}; }

// The lock file, opened for writing; -1 with error set to why not. A link is refused rather
// than followed, so nothing is made where it points; opening does not block on a FIFO.
int openLockFile(const std::string& path, std::error_code& error) {
  const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) {
    error = errno == ELOOP ? make_error_code(SaveError::kLockNotARegularFile) : systemError();
    return -1;
  }
  struct stat status {};
  if (fstat(fd, &status) != 0)
    error = systemError();
  else if (!S_ISREG(status.st_mode))
    error = SaveError::kLockNotARegularFile;
  else
    return fd;
  close(fd);
  return -1;
}

}  // namespace

DataFileLock::DataFileLock(const BvString& noteFolder, std::chrono::milliseconds wait) {
  fd_ = openLockFile(ToUtf8(JoinPath(noteFolder, store_detail::kLockFileName)), error_);
  if (fd_ < 0)
    return;
  const auto deadline = std::chrono::steady_clock::now() + wait;
  for (;;) {
    if (flock(fd_, LOCK_EX | LOCK_NB) == 0)
      return;
    if (errno != EWOULDBLOCK && errno != EINTR) {
      error_ = systemError();
      return;
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      error_ = SaveError::kDataFileBusy;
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
