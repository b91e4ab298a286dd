// What the drawing file's checks need of a block reference beyond its public face.
#pragma once

#include <bvad/BvDbBlockReference.h>

class BvDbBlockReferenceAccess {
public:
  // The attributes as the file listed them, owned by the reference or not.
  static const std::vector<BvDbObjectId>& listedAttributes(const BvDbBlockReference& reference) {
    return reference.attributeIds_;
  }
};
