// Comparison of host names without regard to letter case.
#include <editor/CaseInsensitive.h>

#include <algorithm>
#include <cwctype>

namespace bved_internal {

bool equalsIgnoringCase(std::wstring_view a, std::wstring_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](wchar_t x, wchar_t y) {
    return std::towupper(static_cast<wint_t>(x)) == std::towupper(static_cast<wint_t>(y));
  });
}

BvString toUpper(std::wstring_view text) {
  BvString upper(text);
  std::transform(upper.begin(), upper.end(), upper.begin(), [](wchar_t c) {
    return static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
  });
  return upper;
}

}  // namespace bved_internal
