// Telling whether a data file is still the version a read or write of this process saw.
#include <store/datafile/DataFileStamp.h>
#include <store/record/TextEncoding.h>

#include "datafile/FileStatusStamp.h"

#include <sys/stat.h>

namespace store_detail {

DataFileStamp StampOfStatus(const BvString& path, const struct stat& status) {
  return {path,
          static_cast<std::uint64_t>(status.st_dev),
          static_cast<std::uint64_t>(status.st_ino),
          static_cast<std::int64_t>(status.st_size),
          static_cast<std::int64_t>(status.st_mtim.tv_sec),
          static_cast<std::int64_t>(status.st_mtim.tv_nsec),
          static_cast<std::int64_t>(status.st_ctim.tv_sec),
          static_cast<std::int64_t>(status.st_ctim.tv_nsec)};
}

}  // namespace store_detail

std::optional<DataFileStamp> StampOfFile(const BvString& path) {
  struct stat status {};
  if (stat(ToUtf8(path).c_str(), &status) != 0)
    return std::nullopt;
  return store_detail::StampOfStatus(path, status);
}
