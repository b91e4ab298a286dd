// Telling a missing data file from one that is there but cannot be opened or read.
#include <store/datafile/DataFileOpenError.h>

#include <store/SaveError.h>
#include <store/record/TextEncoding.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

DataFileOpenError DataFileOpenErrorOf(const BvString& path) {
  const std::string file = ToUtf8(path);
  struct stat status {};
  if (stat(file.c_str(), &status) != 0) {
    if (errno == ENOENT || errno == ENOTDIR)
      return {};
    return {std::error_code(errno, std::system_category()), errno == EACCES};
  }
  if (S_ISDIR(status.st_mode))
    return {std::make_error_code(std::errc::is_a_directory)};
  if (!S_ISREG(status.st_mode))
    return {SaveError::kNotARegularFile};
  // A regular file: it is the file itself that cannot be opened or read.
  const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0)
    return {std::error_code(errno, std::system_category())};
  close(fd);
  return {std::make_error_code(std::errc::io_error)};
}
