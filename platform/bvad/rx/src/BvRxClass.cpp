// Run-time classes, the class dictionary and protocol extensions.
#include <bvad/BvRxObject.h>

#include <rx/BvRxModuleClasses.h>

#include "BvRxClassDictionary.h"

BvRxClass::BvRxClass(const wchar_t* name, const BvRxClass* parent, Constructor constructor)
    : name_(name), parent_(parent), constructor_(constructor),
      moduleClass_(bvrx_internal::isModuleLoading()) {
  bvrx_internal::classDictionary().add(this);
}

BvRxClass::~BvRxClass() { bvrx_internal::classDictionary().remove(this); }

bool BvRxClass::isDerivedFrom(const BvRxClass* other) const {
  for (const BvRxClass* cls = this; cls != nullptr; cls = cls->parent_)
    if (cls == other)
      return true;
  return false;
}

BvRxObject* BvRxClass::create() const { return constructor_ != nullptr ? constructor_() : nullptr; }

BvRxObject* BvRxClass::addX(const BvRxClass* protocolClass, BvRxObject* extension) const {
  BvRxObject*& slot = extensions_[protocolClass];
  BvRxObject* previous = slot;
  slot = extension;
  if (extension == nullptr)
    extensions_.erase(protocolClass);
  return previous;
}

BvRxObject* BvRxClass::delX(const BvRxClass* protocolClass) const {
  const auto found = extensions_.find(protocolClass);
  if (found == extensions_.end())
    return nullptr;
  BvRxObject* extension = found->second;
  extensions_.erase(found);
  return extension;
}

BvRxObject* BvRxClass::queryX(const BvRxClass* protocolClass) const {
  for (const BvRxClass* cls = this; cls != nullptr; cls = cls->parent_) {
    const auto found = cls->extensions_.find(protocolClass);
    if (found != cls->extensions_.end())
      return found->second;
  }
  return nullptr;
}

const BvRxClass* BvRxObject::desc() {
  static const BvRxClass runtimeClass(L"BvRxObject", nullptr, nullptr);
  return &runtimeClass;
}

const BvRxClass* BvRxObject::isA() const { return desc(); }

const BvRxClass* bvrxFindBvRxClass(const wchar_t* name) {
  return name != nullptr ? bvrx_internal::classDictionary().find(name) : nullptr;
}
