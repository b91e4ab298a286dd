// DataFileStamp: one version of a file on disk, as far as its metadata tells it apart.
#pragma once

#include <bvad/BvString.h>

#include <cstdint>
#include <optional>

// A file replaced by a rename gets another inode; one rewritten in place another change time,
// even when the writer puts its size and modification time back. Equal stamps of one path mean
// the file was not changed in between.
struct DataFileStamp {
  BvString path;
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t size = 0;
  std::int64_t modifiedSeconds = 0;
  std::int64_t modifiedNanoseconds = 0;
  std::int64_t changedSeconds = 0;
  std::int64_t changedNanoseconds = 0;

  friend bool operator==(const DataFileStamp&, const DataFileStamp&) = default;
};

// The stamp of the file at path now; none when it cannot be looked at.
[[nodiscard]] std::optional<DataFileStamp> StampOfFile(const BvString& path);
