// Entities in the drawing context: the default drawing and the extents of what is drawn.
#include <bvad/BvDbEntity.h>

#include <bvad/BvDbExtents.h>

#include "BvGiExtentsDraw.h"

void BvDbEntity::worldDraw(BvGiWorldDraw&) const { assertReadEnabled(); }

Bvad::ErrorStatus BvDbEntity::getGeomExtents(BvDbExtents& extents) const {
  assertReadEnabled();
  BvGiExtentsDraw collector;
  worldDraw(collector);
  if (!collector.extents().isValid())
    return Bvad::eNotApplicable;
  extents = collector.extents();
  return Bvad::eOk;
}
