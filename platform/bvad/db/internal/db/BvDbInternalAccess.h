// The host's scoped leave to read and change an object without opening it.
#pragma once

#include <bvad/BvDbObject.h>

// While it lives, the object is read- and write-enabled: the host files, copies or checks it.
class BvDbInternalAccess {
public:
  explicit BvDbInternalAccess(const BvDbObject& object) : object_(object) {
    object_.internalAccess_ = true;
  }
  ~BvDbInternalAccess() { object_.internalAccess_ = false; }
  BvDbInternalAccess(const BvDbInternalAccess&) = delete;
  BvDbInternalAccess& operator=(const BvDbInternalAccess&) = delete;

private:
  const BvDbObject& object_;
};
