// Filing ids as themselves, for copies within the process.
#pragma once

#include <bvad/BvDbDwgFiler.h>

namespace bvdb_internal {

// Files ids as their serial numbers: a copy filed so refers to the same objects as the
// original (clones, the clipboard).
BvDbDwgFiler::IdMapping sameIdMapping();

}  // namespace bvdb_internal
