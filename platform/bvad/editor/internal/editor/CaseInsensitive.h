// Comparison of host names without regard to letter case.
#pragma once

#include <bvad/BvString.h>

#include <string_view>

namespace bved_internal {

[[nodiscard]] bool equalsIgnoringCase(std::wstring_view a, std::wstring_view b);
[[nodiscard]] BvString toUpper(std::wstring_view text);

}  // namespace bved_internal
