// The names of the files the store keeps in a note folder.
#pragma once

#include <bvad/BvString.h>

namespace store_detail {

inline constexpr wchar_t kEncodedDataFileName[] = L"note.b";
inline constexpr wchar_t kLegacyDataFileName[] = L"note.a";
inline constexpr wchar_t kLockFileName[] = L"note.lock";
// A data file that could not be read is kept as NAME + this + the time it was set aside.
inline constexpr char kUnreadableSuffix[] = ".unreadable-";

// Whether fileName is a data file, the lock, the identity record, or a temporary or kept-aside file
// of one of them: no medium may be kept under such a name.
[[nodiscard]] bool IsStoreFileName(const BvString& fileName);

}  // namespace store_detail
