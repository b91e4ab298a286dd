// Replacing a file through a temporary file in the same folder and a rename.
#include <store/datafile/AtomicFileWrite.h>

#include <bvad/BvTemporaryFiles.h>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace {

std::optional<FileWriteStep> g_failingStep;

// False with errno set to EIO when tests make this step fail.
bool passes(FileWriteStep step) {
  if (g_failingStep != step)
    return true;
  errno = EIO;
  return false;
}

std::string folderOf(const std::string& path) {
  const std::size_t separator = path.rfind('/');
  return separator == std::string::npos ? std::string(".") : path.substr(0, separator + 1);
}

bool writeAll(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t written = write(fd, bytes.data() + done, bytes.size() - done);
    if (written < 0 && errno == EINTR)
      continue;
    if (written == 0)
      errno = EIO;
    if (written <= 0)
      return false;
    done += static_cast<std::size_t>(written);
  }
  return true;
}

bool syncFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0)
    return false;
  const bool synced = fsync(fd) == 0;
  close(fd);
  return synced;
}

// Writes and closes the temporary file; it is removed again when a step fails, with errno kept.
bool writeTemporary(int fd, const std::string& temporaryPath,
                    std::initializer_list<std::string_view> pieces) {
  bool done = passes(FileWriteStep::kWrite);
  for (const std::string_view piece : pieces)
    done = done && writeAll(fd, piece);
  done = done && passes(FileWriteStep::kSyncFile) && fsync(fd) == 0;
  int reason = errno;
  if (close(fd) != 0 && done) {
    done = false;
    reason = errno;
  }
  if (done && !passes(FileWriteStep::kClose)) {
    done = false;
    reason = errno;
  }
  if (done)
    return true;
  unlink(temporaryPath.c_str());
  errno = reason;
  return false;
}

// False with errno set to why.
bool replace(const std::string& path, std::initializer_list<std::string_view> pieces) {
  // What writers that died left beside the file goes first.
  bvRemoveStaleTemporaries(path);
  std::string temporaryPath;
  if (!passes(FileWriteStep::kCreateTemporary))
    return false;
  // Readable as a normal file would be (the umask applies), and locked while it is written.
  const int fd = bvCreateLockedTemporary(path, temporaryPath);
  if (fd < 0)
    return false;
  if (!writeTemporary(fd, temporaryPath, pieces))
    return false;
  if (!passes(FileWriteStep::kRename) || std::rename(temporaryPath.c_str(), path.c_str()) != 0) {
    const int reason = errno;
    unlink(temporaryPath.c_str());
    errno = reason;
    return false;
  }
  // The rename is the commit: the new content is in place. Syncing the folder only makes the
  // rename last through a power cut, so its failure does not undo the save.
  if (passes(FileWriteStep::kSyncFolder))
    (void)syncFolder(folderOf(path));
  return true;
}

}  // namespace

bool WriteFileAtomically(const std::string& path, std::initializer_list<std::string_view> pieces,
                         std::error_code* error) {
  if (replace(path, pieces))
    return true;
  if (error != nullptr)
    *error = std::error_code(errno, std::system_category());
  return false;
}

void SetFileWriteFailureForTesting(std::optional<FileWriteStep> step) { g_failingStep = step; }
