// Replacing a file through a temporary file in the same folder and a rename.
#include <store/datafile/AtomicFileWrite.h>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>

namespace {

std::optional<FileWriteStep> g_failingStep;
std::atomic<unsigned> g_temporaryCounter{0};

bool failsAt(FileWriteStep step) { return g_failingStep == step; }

std::string folderOf(const std::string& path) {
  const std::size_t separator = path.rfind('/');
  return separator == std::string::npos ? std::string(".") : path.substr(0, separator + 1);
}

// A new file beside path, readable as a normal file would be (the umask applies).
int createTemporary(const std::string& path, std::string& temporaryPath) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporaryPath = path + ".tmp" + std::to_string(getpid()) + "-" +
                    std::to_string(g_temporaryCounter.fetch_add(1));
    const int fd = open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST)
      return fd;
  }
  return -1;
}

bool writeAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t written = write(fd, bytes.data() + done, bytes.size() - done);
    if (written < 0 && errno == EINTR)
      continue;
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

// Writes and closes the temporary file; it is removed again when a step fails.
bool writeTemporary(int fd, const std::string& temporaryPath, const std::string& bytes) {
  const bool written = !failsAt(FileWriteStep::kWrite) && writeAll(fd, bytes) &&
                       !failsAt(FileWriteStep::kSyncFile) && fsync(fd) == 0;
  const bool closed = close(fd) == 0 && !failsAt(FileWriteStep::kClose);
  if (written && closed)
    return true;
  unlink(temporaryPath.c_str());
  return false;
}

}  // namespace

bool WriteFileAtomically(const std::string& path, const std::string& bytes) {
  std::string temporaryPath;
  if (failsAt(FileWriteStep::kCreateTemporary))
    return false;
  const int fd = createTemporary(path, temporaryPath);
  if (fd < 0)
    return false;
  if (!writeTemporary(fd, temporaryPath, bytes))
    return false;
  if (failsAt(FileWriteStep::kRename) || std::rename(temporaryPath.c_str(), path.c_str()) != 0) {
    unlink(temporaryPath.c_str());
    return false;
  }
  // The rename is the commit: the new content is in place. Syncing the folder only makes the
  // rename last through a power cut, so its failure does not undo the save.
  if (!failsAt(FileWriteStep::kSyncFolder))
    (void)syncFolder(folderOf(path));
  return true;
}

void SetFileWriteFailureForTesting(std::optional<FileWriteStep> step) { g_failingStep = step; }
