// Replacing a file's content through a synced temporary file and a rename.
#include "AtomicFileWrite.h"

#include <bvad/BvTemporaryFiles.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace bvdb_file {
namespace {

std::string folderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos)
    return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

bool writeAll(int fd, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = ::write(fd, content.data(), content.size());
    if (written < 0) {
      if (errno == EINTR)
        continue;
      return false;
    }
    content.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

std::string failure(const char* step) { return std::string(step) + ": " + std::strerror(errno); }

}  // namespace

bool writeFileAtomically(const std::string& path, std::string_view content, std::string& error) {
  return writeFileAtomically(path, {content}, error);
}

bool writeFileAtomically(const std::string& path, std::initializer_list<std::string_view> pieces,
                         std::string& error) {
  const std::string folder = folderOf(path);
  bvRemoveStaleTemporaries(path);
  std::string temporary;
  const int fd = bvCreateLockedTemporary(path, temporary);
  if (fd < 0) {
    error = failure("cannot create a temporary file in the folder");
    return false;
  }
  // The new file gets the old one's permissions, or those of a newly created file.
  struct stat existing {};
  if (::stat(path.c_str(), &existing) == 0) {
    ::fchmod(fd, existing.st_mode & 07777);
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
  }
  bool ok = true;
  for (const std::string_view piece : pieces)
    ok = ok && writeAll(fd, piece);
  if (!ok)
    error = failure("cannot write");
  if (ok && ::fsync(fd) != 0) {
    ok = false;
    error = failure("cannot sync");
  }
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = failure("cannot close");
  }
  if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
    ok = false;
    error = failure("cannot replace the file");
  }
  if (!ok) {
    ::unlink(temporary.c_str());
    return false;
  }
  // The rename is durable only once the folder is synced; a failure here leaves a complete file.
  if (const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY); folderFd >= 0) {
    ::fsync(folderFd);
    ::close(folderFd);
  }
  return true;
}

}  // namespace bvdb_file
