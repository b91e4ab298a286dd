// Comparing host texts without regard to letter case.
#pragma once

#include <bvad/BvString.h>

#include <cwctype>

namespace store_detail {

inline bool EqualIgnoringCase(const BvString& a, const BvString& b) {
  if (a.size() != b.size())
    return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::towlower(static_cast<wint_t>(a[i])) != std::towlower(static_cast<wint_t>(b[i])))
      return false;
  }
  return true;
}

}  // namespace store_detail
