// BvRxObject and BvRxClass: run-time classes, class dictionary and protocol extensions.
#pragma once

#include <bvad/BvErrorStatus.h>

#include <map>
#include <type_traits>

class BvRxObject;

// The run-time description of a class: its name, its parent, a factory for its instances
// and the protocol extensions attached to it.
class BvRxClass {
public:
  using Constructor = BvRxObject* (*)();

  // Registers the class in the class dictionary; the destructor removes it again.
  BvRxClass(const wchar_t* name, const BvRxClass* parent, Constructor constructor);
  ~BvRxClass();
  BvRxClass(const BvRxClass&) = delete;
  BvRxClass& operator=(const BvRxClass&) = delete;

  const wchar_t* name() const { return name_; }
  const BvRxClass* myParent() const { return parent_; }
  bool isDerivedFrom(const BvRxClass* other) const;
  // Whether a module brought the class (it was registered while the module loaded), rather
  // than the host.
  bool isModuleClass() const { return moduleClass_; }

  // A new instance on the heap, or null for an abstract class.
  BvRxObject* create() const;

  // Attaches extension as the protocolClass extension of this class and returns the previous
  // one (or null). The class does not own extensions. Extensions are not part of a class's
  // identity, so a class reached through desc() takes them.
  BvRxObject* addX(const BvRxClass* protocolClass, BvRxObject* extension) const;
  // Detaches and returns the protocolClass extension of this class itself (or null).
  BvRxObject* delX(const BvRxClass* protocolClass) const;
  // The protocolClass extension of this class or of its nearest parent that has one.
  BvRxObject* queryX(const BvRxClass* protocolClass) const;

private:
  const wchar_t* name_;
  const BvRxClass* parent_;
  Constructor constructor_;
  bool moduleClass_;
  mutable std::map<const BvRxClass*, BvRxObject*> extensions_;
};

// The root of every class with a run-time class.
class BvRxObject {
public:
  virtual ~BvRxObject() = default;

  static const BvRxClass* desc();
  static BvRxObject* cast(const BvRxObject* object) { return const_cast<BvRxObject*>(object); }
  virtual const BvRxClass* isA() const;
  bool isKindOf(const BvRxClass* someClass) const { return isA()->isDerivedFrom(someClass); }

  // A copy not attached to anything; null when the class cannot be copied.
  virtual BvRxObject* clone() const { return nullptr; }

  // The protocolClass extension of this object's class (see BvRxClass::queryX).
  BvRxObject* queryX(const BvRxClass* protocolClass) const { return isA()->queryX(protocolClass); }
};

// The registered class of that name, or null.
const BvRxClass* bvrxFindBvRxClass(const wchar_t* name);

namespace bvrx_internal {
template <typename T>
BvRxObject* createInstance() {
  if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
    return new T();
  else
    return nullptr;
}
template <typename T>
constexpr BvRxClass::Constructor constructorOf() {
  if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
    return &createInstance<T>;
  else
    return nullptr;
}
}  // namespace bvrx_internal

// In a class body: the run-time class members desc(), cast() and isA().
#define BVRX_DECLARE_MEMBERS(CLASS)                                                                \
public:                                                                                            \
  static const BvRxClass* desc();                                                                  \
  static CLASS* cast(const BvRxObject* object) {                                                   \
    return object != nullptr && object->isKindOf(CLASS::desc())                                    \
               ? static_cast<CLASS*>(const_cast<BvRxObject*>(object))                              \
               : nullptr;                                                                          \
  }                                                                                                \
  const BvRxClass* isA() const override

#define BVRX_WIDEN_TEXT(TEXT) L##TEXT
#define BVRX_WIDEN(TEXT) BVRX_WIDEN_TEXT(TEXT)

// In one source file: defines the members and registers the class when the library loads.
// A default-constructible, non-abstract class gets a factory.
#define BVRX_DEFINE_MEMBERS(CLASS, PARENT)                                                         \
  const BvRxClass* CLASS::desc() {                                                                 \
    static const BvRxClass runtimeClass(BVRX_WIDEN(#CLASS), PARENT::desc(),                        \
                                        bvrx_internal::constructorOf<CLASS>());                    \
    return &runtimeClass;                                                                          \
  }                                                                                                \
  const BvRxClass* CLASS::isA() const { return CLASS::desc(); }                                    \
  namespace {                                                                                      \
  [[maybe_unused]] const BvRxClass* const registered##CLASS = CLASS::desc();                       \
  }
