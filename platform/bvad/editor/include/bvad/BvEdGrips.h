// Grips: the points of a selected entity that the user drags to reshape it.
#pragma once

#include <bvad/BvDbObjectId.h>
#include <bvad/BvGePoint3d.h>

// Drags grip index of an entity of the pick-first set to userPoint (user coordinates) by
// running the command GRIP_STRETCH; the pick-first set stays. RTNORM when the command ran;
// RTERROR, with nothing run, when the entity is not in the pick-first set or a command is in
// progress.
int bvedStretchGrip(BvDbObjectId id, int index, const BvGePoint3d& userPoint);
