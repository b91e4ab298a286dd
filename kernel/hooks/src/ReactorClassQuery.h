// The run-time class of a reactor, looked up by name in the host's class dictionary.
#pragma once

#include <bvad/BvRxObject.h>

namespace reactors_detail {

// Looks name up until an answer is found, then keeps that answer in cache for later calls.
inline const BvRxClass* FindClassOnce(const wchar_t* name, const BvRxClass*& cache) {
  if (cache == nullptr)
    cache = bvrxFindBvRxClass(name);
  return cache;
}

}  // namespace reactors_detail
