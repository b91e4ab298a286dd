// The process's dictionary of run-time classes by name.
#pragma once

#include <bvad/BvString.h>

#include <map>

class BvRxClass;

namespace bvrx_internal {

class ClassDictionary {
public:
  // A second class of a name already registered (a library loaded twice) does not replace the
  // first.
  void add(const BvRxClass* runtimeClass);
  void remove(const BvRxClass* runtimeClass);
  const BvRxClass* find(const wchar_t* name) const;

private:
  std::map<BvString, const BvRxClass*> classes_;
};

ClassDictionary& classDictionary();

}  // namespace bvrx_internal
