// The process's dictionary of run-time classes by name.
#include "BvRxClassDictionary.h"

#include <bvad/BvRxObject.h>

namespace bvrx_internal {

void ClassDictionary::add(const BvRxClass* runtimeClass) {
  classes_.try_emplace(runtimeClass->name(), runtimeClass);
}

void ClassDictionary::remove(const BvRxClass* runtimeClass) {
  const auto found = classes_.find(runtimeClass->name());
  if (found != classes_.end() && found->second == runtimeClass)
    classes_.erase(found);
}

const BvRxClass* ClassDictionary::find(const wchar_t* name) const {
  const auto found = classes_.find(name);
  return found != classes_.end() ? found->second : nullptr;
}

ClassDictionary& classDictionary() {
  static ClassDictionary dictionary;
  return dictionary;
}

}  // namespace bvrx_internal
