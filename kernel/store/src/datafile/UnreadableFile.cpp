// Keeping a data file that cannot be read before a save replaces it.
#include "datafile/UnreadableFile.h"

#include "datafile/DataFileNames.h"

#include <store/SaveError.h>
#include <store/record/TextEncoding.h>

#include <bvad/QxNoteService.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace store_detail {
namespace {

// The UTC time as 20261222T153000Z.
std::string timeStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

// A second name for the file, or for the link itself (never what it points to); where the
// file system has no hard links, the file or link is moved to that name instead. Both fail
// with EEXIST on a name that is taken.
bool keepUnder(const std::string& original, const std::string& copyPath) {
  if (linkat(AT_FDCWD, original.c_str(), AT_FDCWD, copyPath.c_str(), 0) == 0)
    return true;
  if (errno != EPERM && errno != EOPNOTSUPP && errno != EMLINK)
    return false;
  return renameat2(AT_FDCWD, original.c_str(), AT_FDCWD, copyPath.c_str(), RENAME_NOREPLACE) == 0;
}

}  // namespace

BvString KeepUnreadableFile(const BvString& path, std::error_code& error) {
  const std::string original = ToUtf8(path);
  struct stat status {};
  if (lstat(original.c_str(), &status) != 0) {
    error = std::error_code(errno, std::system_category());
    return {};
  }
  if (S_ISDIR(status.st_mode)) {
    error = std::make_error_code(std::errc::is_a_directory);
    return {};
  }
  if (!S_ISREG(status.st_mode) && !S_ISLNK(status.st_mode)) {
    error = SaveError::kNotARegularFile;
    return {};
  }
  const std::string base = original + kUnreadableSuffix + timeStamp();
  // A name that is not taken yet: an earlier one is never replaced.
  for (int attempt = 0; attempt < 1000; ++attempt) {
    const std::string copyPath = attempt == 0 ? base : base + "-" + std::to_string(attempt);
    if (keepUnder(original, copyPath))
      return FromUtf8(copyPath);
    if (errno != EEXIST) {
      error = std::error_code(errno, std::system_category());
      return {};
    }
  }
  error = std::make_error_code(std::errc::file_exists);
  return {};
}

bool HasEncodedHeader(const BvString& path) {
  const int fd = open(ToUtf8(path).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0)
    return false;
  std::array<unsigned char, CQxNoteService::kHeaderSize> header{};
  const ssize_t got = read(fd, header.data(), header.size());
  close(fd);
  if (got != static_cast<ssize_t>(header.size()))
    return false;
  const auto isText = [](unsigned char byte) {
    return (byte >= 0x20 && byte < 0x7f) || byte == '\t' || byte == '\n' || byte == '\r';
  };
  return !std::all_of(header.begin(), header.end(), isText);
}

}  // namespace store_detail
