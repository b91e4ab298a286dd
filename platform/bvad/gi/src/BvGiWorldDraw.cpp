// The drawing context: traits, entities with their own traits, inserted blocks, arcs as chords.
#include <bvad/BvGiWorldDraw.h>

#include <bvad/BvDb.h>
#include <bvad/BvDbBlockTable.h>
#include <bvad/BvDbDatabase.h>
#include <bvad/BvDbEntity.h>
#include <bvad/BvDbLayerTable.h>
#include <bvad/BvDbOpen.h>

#include "BvGiRecordLookup.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

namespace {

// An arc is drawn as chords that stay within a quarter pixel of it.
constexpr double kChordErrorPixels = 0.25;
// The lower bound keeps small circles looking round; the upper one limits the points of a huge
// arc.
constexpr int kMinArcSegments = 8;
constexpr int kMaxArcSegments = 2048;
// Without a device scale (extents) in a turned or slanted block, a fixed count is close enough.
constexpr int kArcSegmentsWithoutScale = 72;
// The weight of lines whose weight is the default, in hundredths of a millimetre.
constexpr int kDefaultLineWeight = 25;
// Blocks inserted deeper than this (a block that contains itself) are not drawn.
constexpr std::size_t kMaxInsertDepth = 32;

bool isFinite(const BvGePoint3d& point) {
  return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}

// An empty span passes, which is how image() accepts a picture without a clip.
bool allFinite(std::span<const BvGePoint3d> points) {
  return std::all_of(points.begin(), points.end(),
                     [](const BvGePoint3d& point) { return isFinite(point); });
}

int arcSegmentCount(double radius, double sweep, double deviceUnit, int minimum) {
  const double fullTurns = std::abs(sweep) / (2.0 * std::numbers::pi);
  // Written as a negation so that NaN takes this branch too. A half turn gets 36 segments, and a
  // short arc no fewer than 8.
  if (!(deviceUnit > 0.0))
    return std::max(kMinArcSegments,
                    static_cast<int>(std::ceil(kArcSegmentsWithoutScale * fullTurns)));
  const double radiusPixels = radius / deviceUnit;
  // For a radius this small any chord is close enough, and below an eighth of a pixel the acos
  // argument would leave its range and give NaN.
  if (radiusPixels <= kChordErrorPixels)
    return minimum;
  const double stepAngle = 2.0 * std::acos(1.0 - kChordErrorPixels / radiusPixels);
  const double count = std::ceil(std::abs(sweep) / stepAngle);
  return std::clamp(static_cast<int>(count), minimum, kMaxArcSegments);
}

// The ends of the arc and, in order between them, its points at whole quarter turns.
std::vector<BvGePoint3d> arcBoxPoints(const BvGePoint3d& center, double radius, double start,
                                      double sweep) {
  const auto at = [&](double angle) {
    return BvGePoint3d(center.x + radius * std::cos(angle), center.y + radius * std::sin(angle),
                       center.z);
  };
  constexpr double kQuarter = std::numbers::pi / 2.0;
  std::vector<BvGePoint3d> points{at(start)};
  const double end = start + sweep;
  // The loop starts at the first quarter turn strictly past the start, so the start is not
  // repeated. From 30 degrees through a sweep of 180 the points lie at 30, 90, 180 and 210
  // degrees. A negative sweep mirrors this downwards.
  if (sweep > 0.0)
    for (double angle = (std::floor(start / kQuarter) + 1.0) * kQuarter; angle < end;
         angle += kQuarter)
      points.push_back(at(angle));
  else
    for (double angle = (std::ceil(start / kQuarter) - 1.0) * kQuarter; angle > end;
         angle -= kQuarter)
      points.push_back(at(angle));
  points.push_back(at(end));
  return points;
}

}  // namespace

// The result applies inner first and this transform second. Swapping the two would place nested
// blocks wrongly.
BvGiWorldDraw::Transform BvGiWorldDraw::Transform::after(const Transform& inner) const {
  return {xx * inner.xx + xy * inner.yx,      xx * inner.xy + xy * inner.yy,
          yx * inner.xx + yy * inner.yx,      yx * inner.xy + yy * inner.yy,
          xx * inner.dx + xy * inner.dy + dx, yx * inner.dx + yy * inner.dy + dy};
}

BvGePoint3d BvGiWorldDraw::Transform::apply(const BvGePoint3d& point) const {
  return {xx * point.x + xy * point.y + dx, yx * point.x + yy * point.y + dy, point.z};
}

// Directions take no offset: dx and dy are left out, unlike in apply().
BvGeVector3d BvGiWorldDraw::Transform::applyToVector(double x, double y) const {
  return {xx * x + xy * y, yx * x + yy * y, 0.0};
}

BvGiWorldDraw::BvGiWorldDraw() = default;
// Each insert scope keeps a reference to this object and pops its entry when it ends, so it must
// end first.
BvGiWorldDraw::~BvGiWorldDraw() {
  assert(inserts_.empty() && "an insert scope outlives its drawing context");
}

// Resolves "by layer" and "by block" at once to the inherited values, so traits_ holds a colour
// ready to draw. It clears the true colour first, so a true colour has to be set after the index,
// as draw() does. Other indices above 255 become 7.
void BvGiWorldDraw::setColor(std::uint16_t colorIndex) {
  traits_.trueColor.reset();
  if (colorIndex == BvDb::kColorByLayer) {
    traits_.colorIndex = inherited_.layerColor;
    traits_.trueColor = inherited_.layerTrueColor;
  } else if (colorIndex == BvDb::kColorByBlock) {
    traits_.colorIndex = inherited_.blockColor;
    traits_.trueColor = inherited_.blockTrueColor;
  } else if (colorIndex > 255) {
    traits_.colorIndex = 7;
  } else {
    traits_.colorIndex = colorIndex;
  }
}

void BvGiWorldDraw::setTrueColor(BvGiRgb rgb) { traits_.trueColor = rgb; }

// As with colours, the inherited linetype is looked up now; a later change of inherited_ does not
// reach traits_.
void BvGiWorldDraw::setLinetype(BvDbObjectId linetypeId) {
  switch (bvgiLinetypeKind(linetypeId)) {
    case BvGiLinetypeKind::kByLayer: traits_.linetypeId = inherited_.layerLinetype; return;
    case BvGiLinetypeKind::kByBlock: traits_.linetypeId = inherited_.blockLinetype; return;
    case BvGiLinetypeKind::kOwn: traits_.linetypeId = linetypeId; return;
  }
}

// Zero stands for the thinnest line; negative, infinite and NaN widths end up there as well.
void BvGiWorldDraw::setLineWeight(double pixels) {
  traits_.lineWeight = std::isfinite(pixels) && pixels > 0.0 ? pixels : 0.0;
}

std::vector<BvGePoint3d> BvGiWorldDraw::toWorld(std::span<const BvGePoint3d> points) const {
  std::vector<BvGePoint3d> world;
  world.reserve(points.size());
  for (const BvGePoint3d& point : points)
    world.push_back(toWorld(point));
  return world;
}

void BvGiWorldDraw::polyline(std::span<const BvGePoint3d> points, bool closed) {
  // Geometry that is not finite has no place on any device.
  if (points.size() < 2 || !allFinite(points))
    return;
  worldPolyline(toWorld(points), closed);
}

void BvGiWorldDraw::polygon(std::span<const BvGePoint3d> points) {
  if (points.size() < 3 || !allFinite(points))
    return;
  worldPolygon(toWorld(points));
}

void BvGiWorldDraw::circle(const BvGePoint3d& center, double radius) {
  circularArc(center, radius, 0.0, 2.0 * std::numbers::pi);
}

// Unusable loops are dropped one by one and the rest still go to the device in a single call,
// which lets it treat them together.
void BvGiWorldDraw::polygons(std::span<const std::vector<BvGePoint3d>> loops) {
  std::vector<std::vector<BvGePoint3d>> world;
  for (const std::vector<BvGePoint3d>& loop : loops)
    if (loop.size() >= 3 && allFinite(loop))
      world.push_back(toWorld(loop));
  if (!world.empty())
    worldPolygons(world);
}

// Here each loop is passed on alone, so the relation between an outer loop and one inside it is
// lost.
void BvGiWorldDraw::worldPolygons(std::span<const std::vector<BvGePoint3d>> loops) {
  for (const std::vector<BvGePoint3d>& loop : loops)
    worldPolygon(loop);
}

// A share of zero or less, or NaN, draws nothing; one above 1 counts as 1.
void BvGiWorldDraw::tone(std::span<const std::vector<BvGePoint3d>> loops, double share) {
  if (!(share > 0.0))
    return;
  std::vector<std::vector<BvGePoint3d>> world;
  for (const std::vector<BvGePoint3d>& loop : loops)
    if (loop.size() >= 3 && allFinite(loop))
      world.push_back(toWorld(loop));
  if (!world.empty())
    worldTone(world, std::min(share, 1.0));
}

// The share is ignored here: the loops are drawn as ordinary polygons.
void BvGiWorldDraw::worldTone(std::span<const std::vector<BvGePoint3d>> loops, double) {
  worldPolygons(loops);
}

void BvGiWorldDraw::paperPolygon(std::span<const BvGePoint3d> points) {
  if (points.size() < 3 || !allFinite(points))
    return;
  worldPaperPolygon(toWorld(points));
}

void BvGiWorldDraw::worldPaperPolygon(std::span<const BvGePoint3d> points) { worldPolygon(points); }

bool BvGiWorldDraw::image(const std::string& path, const BvGePoint3d& corner,
                          const BvGeVector3d& width, const BvGeVector3d& height,
                          std::span<const BvGePoint3d> clip) {
  const BvGePoint3d ends[] = {corner, corner + width, corner + height};
  if (!allFinite(ends) || !allFinite(clip))
    return false;
  // The sides are differences of transformed points, so the offset cancels and they scale and turn
  // with the block.
  const BvGePoint3d worldCorner = toWorld(corner);
  return worldImage(path, worldCorner, toWorld(corner + width) - worldCorner,
                    toWorld(corner + height) - worldCorner, toWorld(clip));
}

// The false result goes back through image() to its caller.
bool BvGiWorldDraw::worldImage(const std::string&, const BvGePoint3d&, const BvGeVector3d&,
                               const BvGeVector3d&, std::span<const BvGePoint3d>) {
  return false;
}

// The points are in the caller's coordinates, not the world's; circularArc() leaves the
// transformation to polyline(). An arc that cannot be drawn gives an empty list, which polyline()
// ignores.
std::vector<BvGePoint3d> BvGiWorldDraw::arcPoints(const BvGePoint3d& center, double radius,
                                                  double startAngle, double sweepAngle) const {
  if (!(radius > 0.0) || !std::isfinite(radius) || !std::isfinite(startAngle) ||
      !std::isfinite(sweepAngle) || sweepAngle == 0.0)
    return {};
  // More than a full turn would only retrace the circle.
  sweepAngle = std::clamp(sweepAngle, -2.0 * std::numbers::pi, 2.0 * std::numbers::pi);
  // Extents of an arc whose axes stay the world's need only its ends and the points where it
  // goes furthest along an axis: their box is the arc's.
  if (!(deviceUnit() > 0.0) && transform_.xy == 0.0 && transform_.yx == 0.0)
    return arcBoxPoints(center, radius, startAngle, sweepAngle);
  // A device that does not need small arcs kept round may get a single chord for them.
  const int segments = arcSegmentCount(radius, sweepAngle, deviceUnit(),
                                       worldKeepsSmallArcsRound() ? kMinArcSegments : 1);
  std::vector<BvGePoint3d> points;
  points.reserve(static_cast<std::size_t>(segments) + 1);
  // Both ends are included, hence one point more than segments. Each angle is computed from i, so
  // rounding errors do not add up along the arc.
  for (int i = 0; i <= segments; ++i) {
    const double angle = startAngle + sweepAngle * i / segments;
    points.push_back(
        {center.x + radius * std::cos(angle), center.y + radius * std::sin(angle), center.z});
  }
  return points;
}

void BvGiWorldDraw::circularArc(const BvGePoint3d& center, double radius, double startAngle,
                                double sweepAngle) {
  polyline(arcPoints(center, radius, startAngle, sweepAngle));
}

// Turns the text's baseline and up directions into the world and reads rotation, height and width
// factor back from them. In a block scaled 2 along x and 1 along y, an unrotated text of height 3
// and factor 1 keeps height 3 and gets width factor 2.
void BvGiWorldDraw::text(const BvGiText& text) {
  if (text.text.empty() || !(text.height > 0.0) || !std::isfinite(text.height) ||
      !std::isfinite(text.rotation) || !isFinite(text.position))
    return;
  const BvGeVector3d along =
      transform_.applyToVector(std::cos(text.rotation), std::sin(text.rotation));
  const BvGeVector3d up =
      transform_.applyToVector(-std::sin(text.rotation), std::cos(text.rotation));
  const double heightScale = up.length();
  // A transform that flattens the text in either direction leaves nothing to draw, and heightScale
  // is a divisor below.
  if (!(heightScale > 0.0) || !(along.length() > 0.0))
    return;
  BvGiText world = text;
  world.position = toWorld(text.position);
  world.rotation = std::atan2(along.y, along.x);
  world.height = text.height * heightScale;
  const double widthFactor = std::isfinite(text.style.widthFactor) && text.style.widthFactor > 0.0
                                 ? text.style.widthFactor
                                 : 1.0;
  // The height already carries heightScale, so the factor takes just the stretch along the
  // baseline relative to it.
  world.style.widthFactor = widthFactor * along.length() / heightScale;
  worldText(world);
}

// The size of a device unit in current block coordinates. The root of the determinant averages
// uneven scales: 4 by 1 counts as 2, so a world unit of 1 becomes 0.5. Zero means there is no
// usable scale.
double BvGiWorldDraw::deviceUnit() const {
  const double scale = std::sqrt(std::abs(transform_.determinant()));
  return scale > 0.0 ? worldDeviceUnit() / scale : 0.0;
}

// An unusable value is stored as 0, which makes lineWeightPixels() give the thinnest line for
// every entity.
void BvGiWorldDraw::showLineWeights(double pixelsPerMillimetre) {
  pixelsPerMillimetre_ =
      std::isfinite(pixelsPerMillimetre) && pixelsPerMillimetre > 0.0 ? pixelsPerMillimetre : 0.0;
}

// Weights are hundredths of a millimetre: at 4 pixels per millimetre a weight of 50 gives 2
// pixels, while 25 gives exactly 1 and so returns 0, the thinnest line.
double BvGiWorldDraw::lineWeightPixels(const BvDbEntity& entity) const {
  if (pixelsPerMillimetre_ == 0.0)
    return 0.0;
  int weight = entity.lineWeight();
  // This value is already in pixels, stored by InsertScope from the reference's own traits, so it
  // must not be converted again.
  if (weight == BvDb::kLnWtByBlock)
    return inherited_.blockLineWeight;
  if (weight == BvDb::kLnWtByLayer) {
    BvDbObjectPointer<BvDbLayerTableRecord> layer(entity.layerId(), BvDb::kForRead);
    weight = layer ? layer->lineWeight() : BvDb::kLnWtByLwDefault;
  }
  if (weight < 0)
    weight = kDefaultLineWeight;
  // The thinnest line is one pixel: a weight within it draws as the thinnest.
  const double pixels = weight / 100.0 * pixelsPerMillimetre_;
  return pixels > 1.0 ? pixels : 0.0;
}

// Sets up the entity's traits, lets it draw itself through this context, then puts the outer state
// back. Entities can nest through drawBlock(), so traits_ and inherited_ are saved per call.
void BvGiWorldDraw::draw(const BvDbEntity& entity) {
  if (entity.visibility() != BvDb::kVisible)
    return;
  const BvGiLayerLook layer = bvgiLayerLookOf(entity.layerId());
  if (layer.isOff || layer.isFrozen ||
      std::find(viewportFrozenLayers_.begin(), viewportFrozenLayers_.end(), entity.layerId()) !=
          viewportFrozenLayers_.end())
    return;
  const Traits outerTraits = traits_;
  const Inherited outerInherited = inherited_;
  // The layer's values must be in place before the setters below, which read them for "by layer".
  inherited_.layerColor = layer.colorIndex;
  inherited_.layerTrueColor = layer.trueColor;
  inherited_.layerLinetype = layer.linetypeId;
  setColor(entity.colorIndex());
  if (const std::optional<std::uint32_t> rgb = entity.trueColor())
    setTrueColor(bvgiRgbOf(*rgb));
  setLinetype(entity.linetypeId());
  setLineWeight(lineWeightPixels(entity));
  const BvDbDatabase* database = entity.database();
  // The entity's scale, the drawing's and the viewport's multiply: 2, 0.5 and 3 give 3. Without a
  // database the drawing's counts as 1.
  traits_.linetypeScale = entity.linetypeScale() *
                          (database != nullptr ? database->ltscale() : 1.0) *
                          viewportLinetypeFactor_;
  worldBeginEntity();
  entity.worldDraw(*this);
  worldEndEntity();
  traits_ = outerTraits;
  inherited_ = outerInherited;
}

// Draws in the current transform, so the caller opens an InsertScope first. The number of open
// scopes is the depth: a block that contains itself stops once 33 are open.
void BvGiWorldDraw::drawBlock(BvDbObjectId blockTableRecordId) {
  if (inserts_.size() > kMaxInsertDepth)
    return;
  // The ids are copied and the block's pointer released before anything draws, so the record is
  // not held open through nested inserts.
  std::vector<BvDbObjectId> entityIds;
  {
    BvDbObjectPointer<BvDbBlockTableRecord> block(blockTableRecordId, BvDb::kForRead);
    if (!block)
      return;
    entityIds = block->entityIds();
  }
  for (const BvDbObjectId entityId : entityIds) {
    BvDbObjectPointer<BvDbEntity> entity(entityId, BvDb::kForRead);
    if (entity && (leftOut_ == nullptr || !entity->isKindOf(leftOut_)))
      draw(*entity);
  }
}

// Saves the outer transform and "by block" values on a stack, then replaces them for the life of
// the scope. With scale 2, a quarter turn and position (10, 0), the block point (1, 0) lands at
// (10, 2).
BvGiWorldDraw::InsertScope::InsertScope(BvGiWorldDraw& draw, const BvGePoint3d& position,
                                        double rotation, const BvGeVector3d& scale,
                                        std::uint16_t colorIndex, BvDbObjectId linetypeId,
                                        std::optional<BvGiRgb> trueColor)
    : draw_(draw) {
  draw.inserts_.push_back({draw.transform_, draw.inherited_.blockColor,
                           draw.inherited_.blockTrueColor, draw.inherited_.blockLinetype,
                           draw.inherited_.blockLineWeight});
  // Block coordinates are scaled, turned, then moved to the position.
  const double c = std::cos(rotation);
  const double s = std::sin(rotation);
  const Transform insert{c * scale.x, -s * scale.y, s * scale.x,
                         c * scale.y, position.x,   position.y};
  // The insert is applied first and the outer transform after it, so nested references build up
  // from the inside out.
  draw.transform_ = draw.transform_.after(insert);
  draw.inherited_.blockColor = colorIndex;
  draw.inherited_.blockTrueColor = trueColor;
  draw.inherited_.blockLinetype = linetypeId;
  // "By block" weights are the reference's, as it draws.
  draw.inherited_.blockLineWeight = draw.traits_.lineWeight;
}

// Scopes must end in the reverse order of their creation, since each restores whatever is on top
// of the stack.
BvGiWorldDraw::InsertScope::~InsertScope() {
  assert(!draw_.inserts_.empty() && "insert scopes out of order");
  // This refers into the stack, so the entry is popped only after its last use.
  const Insert& outer = draw_.inserts_.back();
  draw_.transform_ = outer.transform;
  draw_.inherited_.blockColor = outer.blockColor;
  draw_.inherited_.blockTrueColor = outer.blockTrueColor;
  draw_.inherited_.blockLinetype = outer.blockLinetype;
  draw_.inherited_.blockLineWeight = outer.blockLineWeight;
  draw_.inserts_.pop_back();
}

// False means that no clip was begun; a ViewportScope then stays not shown.
bool BvGiWorldDraw::worldBeginClip(std::span<const BvGePoint3d>) { return false; }

void BvGiWorldDraw::worldEndClip() {}

bool BvGiWorldDraw::worldKeepsSmallArcsRound() const { return true; }

void BvGiWorldDraw::worldBeginEntity() {}

void BvGiWorldDraw::worldEndEntity() {}

// Switches to model coordinates seen through a frame on the paper. With a viewport already open,
// unusable values or a device that refuses the clip, it changes nothing and shown_ is not set.
BvGiWorldDraw::ViewportScope::ViewportScope(BvGiWorldDraw& draw, const ViewportView& view)
    : draw_(draw), outerTransform_(draw.transform_), outerInherited_(draw.inherited_) {
  if (draw.inViewport_ || view.clip.size() < 3 || !allFinite(view.clip) || !(view.scale > 0.0) ||
      !std::isfinite(view.scale) || !std::isfinite(view.twist) || !isFinite(view.paperCenter) ||
      !isFinite(view.viewCenter))
    return;
  // The clip is given in paper coordinates, so it is converted before transform_ changes below.
  if (!draw.worldBeginClip(draw.toWorld(view.clip)))
    return;
  // Set only once the clip has begun, so that the destructor ends no clip that was not started.
  shown_ = true;
  // Model coordinates: about the view's centre, turned, scaled, then onto the frame's centre.
  const double c = view.scale * std::cos(view.twist);
  const double s = view.scale * std::sin(view.twist);
  // The offsets make viewCenter land exactly on paperCenter: with scale 2, no twist, view centre
  // (5, 0) and paper centre (100, 50), dx is 100 - 10 = 90 and dy is 50.
  const Transform model{c,
                        -s,
                        s,
                        c,
                        view.paperCenter.x - (c * view.viewCenter.x - s * view.viewCenter.y),
                        view.paperCenter.y - (s * view.viewCenter.x + c * view.viewCenter.y)};
  draw.transform_ = draw.transform_.after(model);
  // Model entities are not part of a surrounding block, so "by block" colour and linetype return
  // to their defaults.
  draw.inherited_.blockColor = Inherited().blockColor;
  draw.inherited_.blockTrueColor.reset();
  draw.inherited_.blockLinetype = BvDbObjectId();
  draw.viewportFrozenLayers_ = view.frozenLayers;
  draw.viewportLinetypeFactor_ = view.linetypeFactor;
  draw.inViewport_ = true;
}

BvGiWorldDraw::ViewportScope::~ViewportScope() {
  if (!shown_)
    return;
  draw_.worldEndClip();
  draw_.transform_ = outerTransform_;
  draw_.inherited_ = outerInherited_;
  // These need no saved copies, because a second viewport cannot open inside this one.
  draw_.viewportFrozenLayers_ = {};
  draw_.viewportLinetypeFactor_ = 1.0;
  draw_.inViewport_ = false;
}
