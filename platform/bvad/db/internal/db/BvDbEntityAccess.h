// The host's access to an entity's layer and linetype without opening the entity.
#pragma once

#include <bvad/BvDbEntity.h>
#include <bvad/BvDbObjectId.h>

class BvDbEntityAccess {
public:
  static BvDbObjectId& layerId(BvDbEntity& entity) { return entity.layerId_; }
  static BvDbObjectId& linetypeId(BvDbEntity& entity) { return entity.linetypeId_; }
};
