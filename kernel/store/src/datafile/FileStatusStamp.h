// The stamp of a file from the status of an open descriptor, so that it names the very version
// that was read.
#pragma once

#include <store/datafile/DataFileStamp.h>

struct stat;

namespace store_detail {

DataFileStamp StampOfStatus(const BvString& path, const struct stat& status);

}  // namespace store_detail
