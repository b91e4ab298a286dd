// Reading note fields that the host's filer has no reader of their own for.
#pragma once

#include <bvad/BvArray.h>
#include <bvad/BvDbDwgFiler.h>
#include <bvad/BvString.h>

#include <cstdint>

namespace note_filing {

// An integer member within the range of the target type; the target is unchanged on failure.
[[nodiscard]] bool readUInt16(BvDbDwgFiler& filer, const char* name, std::uint16_t& value);
[[nodiscard]] bool readInt32(BvDbDwgFiler& filer, const char* name, int& value);

// Records a failure unless the lists that run index for index have the same length.
void requireSameLength(BvDbDwgFiler& filer, const char* firstName, const BvArray<BvString>& first,
                       const char* secondName, const BvArray<BvString>& second);

}  // namespace note_filing
