// Reading the number at the start of a text as the C library's wide conversions do, but
// independent of the process locale.
#pragma once

#include <cstdint>
#include <string_view>

namespace store_detail {

// Leading blanks and one sign are accepted, trailing text is ignored, no digits give 0.
// A value that is not finite gives 0 as well.
double LeadingDouble(std::string_view text);
// The same for a decimal integer, kept to the 32-bit range.
std::int32_t LeadingInt(std::string_view text);

}  // namespace store_detail
