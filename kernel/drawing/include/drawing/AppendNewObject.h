// Handing a new object to its owner in the database.
#pragma once

#include <bvad/BvErrorStatus.h>

#include <memory>

// Calls appendTo(object), which makes the object resident and leaves it open for write (a
// symbol table's add, a block record's appendBvDbEntity), and closes it: the database owns it
// from then on. When appendTo fails the object stays in the caller's pointer, to be deleted.
template <typename Object, typename AppendTo>
[[nodiscard]] bool AppendNewObject(std::unique_ptr<Object>& object, AppendTo&& appendTo) {
  if (appendTo(object.get()) != Bvad::eOk)
    return false;
  (void)object.release()->close();
  return true;
}
