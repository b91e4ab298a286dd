// Circular arcs.
#include <bvad/BvDbArc.h>

#include <ge/BvGeFinite.h>

#include "BvGeTransformAngle.h"

#include <cmath>
#include <numbers>

// Keeps an arc as a centre, a radius and two angles in radians, and derives the sweep from the
// angles on demand. The arc runs from start to end in the direction of growing angles, a rule that
// transformBy has to restore after a mirror.
BVRX_DEFINE_MEMBERS(BvDbArc, BvDbEntity)

BvGePoint3d BvDbArc::center() const {
  assertReadEnabled();
  return center_;
}

void BvDbArc::setCenter(const BvGePoint3d& center) {
  assertWriteEnabled();
  if (bvIsFinite(center))
    center_ = center;
}

double BvDbArc::radius() const {
  assertReadEnabled();
  return radius_;
}

Bvad::ErrorStatus BvDbArc::setRadius(double radius) {
  // Written as a negated comparison so that NaN, which compares false with everything, is refused
  // too.
  if (!(radius > 0.0) || !bvIsFinite(radius))
    return Bvad::eInvalidInput;
  assertWriteEnabled();
  radius_ = radius;
  return Bvad::eOk;
}

double BvDbArc::startAngle() const {
  assertReadEnabled();
  return startAngle_;
}

void BvDbArc::setStartAngle(double angle) {
  assertWriteEnabled();
  if (bvIsFinite(angle))
    startAngle_ = angle;
}

double BvDbArc::endAngle() const {
  assertReadEnabled();
  return endAngle_;
}

void BvDbArc::setEndAngle(double angle) {
  assertWriteEnabled();
  if (bvIsFinite(angle))
    endAngle_ = angle;
}

double BvDbArc::sweepAngle() const {
  assertReadEnabled();
  constexpr double kTurn = 2.0 * std::numbers::pi;
  // fmod keeps the sign of the difference: from 270 to 90 degrees it gives -180, and the added
  // turn makes that 180.
  const double sweep = std::fmod(endAngle_ - startAngle_, kTurn);
  // Equal angles make a full circle, as in other CAD formats.
  return sweep > 0.0 ? sweep : sweep + kTurn;
}

Bvad::ErrorStatus BvDbArc::transformBy(const BvGeMatrix3d& transform) {
  if (!(transform.scale() > 0.0))
    return Bvad::eInvalidInput;
  assertWriteEnabled();
  // Tested before the first assignment, so a refused transform leaves the arc as it was.
  if (!bvStaysFinite(center_, transform) || !bvIsFinite(radius_ * transform.scale()))
    return Bvad::eInvalidInput;
  center_.transformBy(transform);
  radius_ *= transform.scale();
  const double start = bvTransformedAngle(startAngle_, transform);
  const double end = bvTransformedAngle(endAngle_, transform);
  // A mirror turns the arc's direction: it then runs from the old end to the old start.
  const bool mirrored = transform.det() < 0.0;
  // Mirrored at the x axis, 0 and 90 degrees become 0 and -90. Swapped, they still sweep 90
  // degrees; unswapped they would sweep 270.
  startAngle_ = mirrored ? end : start;
  endAngle_ = mirrored ? start : end;
  return Bvad::eOk;
}

Bvad::ErrorStatus BvDbArc::dwgOutFields(BvDbDwgFiler& filer) const {
  BvDbEntity::dwgOutFields(filer);
  filer.writePoint("center", center_);
  filer.writeDouble("radius", radius_);
  filer.writeDouble("startAngle", startAngle_);
  filer.writeDouble("endAngle", endAngle_);
  return filer.status();
}

Bvad::ErrorStatus BvDbArc::dwgInFields(BvDbDwgFiler& filer) {
  BvDbEntity::dwgInFields(filer);
  if (filer.readPoint("center", center_) && filer.readDouble("radius", radius_) &&
      filer.readDouble("startAngle", startAngle_) && filer.readDouble("endAngle", endAngle_) &&
      !(radius_ > 0.0))
    filer.setError("member 'radius' is not positive");
  return filer.status();
}

Bvad::ErrorStatus BvDbArc::getGripPoints(BvArray<BvGePoint3d>& grips) const {
  assertReadEnabled();
  grips.append(center());
  return Bvad::eOk;
}

// Needs at least one grip; the first is the centre, as in getGripPoints.
void BvDbArc::setGripPoints(const BvArray<BvGePoint3d>& grips) { setCenter(grips[0]); }
