// Keeping a data file that cannot be read aside before a save replaces it.
#pragma once

#include <bvad/BvString.h>

namespace store_detail {

// Copies a data file that cannot be read to a new name beside it that says so and carries the
// time; false when no copy could be made.
[[nodiscard]] bool KeepUnreadableFile(const BvString& path);

}  // namespace store_detail
