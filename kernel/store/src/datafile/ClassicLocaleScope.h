// Makes the C++ global locale the classic one for a scope, for library code that reads numbers
// through streams of the global locale.
#pragma once

#include <locale>

namespace store_detail {

class ClassicLocaleScope {
public:
  ClassicLocaleScope() : previous_(std::locale()) {
    if (previous_ != std::locale::classic())
      std::locale::global(std::locale::classic());
  }
  ~ClassicLocaleScope() {
    if (previous_ != std::locale::classic())
      std::locale::global(previous_);
  }
  ClassicLocaleScope(const ClassicLocaleScope&) = delete;
  ClassicLocaleScope& operator=(const ClassicLocaleScope&) = delete;

private:
  std::locale previous_;
};

}  // namespace store_detail
