// Reaching a database's objects by id without opening them.
#pragma once

#include <bvad/BvDbObject.h>
#include <bvad/BvDbObjectId.h>

namespace bvdb_internal {

// The object of id; null when the id never existed, is forgotten or has no object.
BvDbObject* objectOf(BvDbObjectId id);

// The object of id when it is a T; null otherwise.
template <typename T>
T* objectAs(BvDbObjectId id) {
  BvDbObject* object = objectOf(id);
  return object != nullptr && object->isKindOf(T::desc()) ? static_cast<T*>(object) : nullptr;
}

// The live record named name (ignoring letter case) of the symbol table tableId, looked up
// without opening the table; null when there is none.
BvDbObjectId recordNamed(BvDbObjectId tableId, const wchar_t* name);

}  // namespace bvdb_internal
