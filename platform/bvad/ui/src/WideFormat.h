// printf-style formatting of wide text, numbers always in the C locale.
#pragma once

#include <bvad/BvString.h>

#include <cstdarg>
#include <optional>

namespace bved_internal {

// The formatted text, or none for a bad format. See bvutPrintf for the conversions.
[[nodiscard]] std::optional<BvString> formatWide(const wchar_t* format, va_list arguments);

}  // namespace bved_internal
