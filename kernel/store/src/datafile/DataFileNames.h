// The names of the data files in a note folder.
#pragma once

namespace store_detail {

inline constexpr wchar_t kEncodedDataFileName[] = L"note.b";
inline constexpr wchar_t kLegacyDataFileName[] = L"note.a";

}  // namespace store_detail
