// Checks of the files named on the command line.
#include "FileChecks.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <string_view>

namespace {

// Turns the state of a path into words that can follow its name in a message, with an empty string
// for no objection. The read check asks stat for the kind of file first and opens only regular
// ones; the settings check passes on to it just those paths that stat finds.
bool fileExists(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0;
}

}  // namespace

std::string unreadableFileReason(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0)
    return errno == ENOENT ? "does not exist"
                           : std::string("cannot be read: ") + std::strerror(errno);
  if (S_ISDIR(status.st_mode))
    return "is a directory";
  // A FIFO would block the open until a writer comes, a device could be read without end.
  if (!S_ISREG(status.st_mode))
    return "is not a regular file";
  // Opening tests the actual permission, and O_NONBLOCK keeps it from hanging should a FIFO have
  // taken the path since the stat.
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0)
    return std::string("cannot be read: ") + std::strerror(errno);
  ::close(descriptor);
  return {};
}

bool hasPngExtension(const std::string& path) {
  constexpr std::string_view kExtension = ".png";
  // Refuses a bare ".png" too, and keeps the iterator arithmetic below within the string.
  if (path.size() <= kExtension.size())
    return false;
  return std::equal(
      kExtension.begin(), kExtension.end(), path.end() - kExtension.size(),
      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

std::string settingsFileReason(const std::string& path) {
  return fileExists(path) ? unreadableFileReason(path) : std::string();
}
