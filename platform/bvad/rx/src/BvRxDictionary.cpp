// Named run-time objects, and the host's system registry.
#include <bvad/BvRxDictionary.h>

BVRX_DEFINE_MEMBERS(BvRxDictionary, BvRxObject)

BvRxObject* BvRxDictionary::at(const wchar_t* name) const {
  if (name == nullptr)
    return nullptr;
  const auto found = entries_.find(name);
  return found != entries_.end() ? found->second : nullptr;
}

BvRxObject* BvRxDictionary::atPut(const wchar_t* name, BvRxObject* object) {
  if (name == nullptr)
    return nullptr;
  if (object == nullptr)
    return remove(name);
  BvRxObject*& slot = entries_[name];
  BvRxObject* previous = slot;
  slot = object;
  return previous;
}

BvRxObject* BvRxDictionary::remove(const wchar_t* name) {
  if (name == nullptr)
    return nullptr;
  const auto found = entries_.find(name);
  if (found == entries_.end())
    return nullptr;
  BvRxObject* object = found->second;
  entries_.erase(found);
  return object;
}

BvRxDictionary* bvrxSysRegistry() {
  static BvRxDictionary registry;
  return &registry;
}
