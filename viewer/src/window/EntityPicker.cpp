// Hit tests by drawing: an entity is tested against a box with the geometry it draws.
#include "EntityPicker.h"

#include <bvad/BvDbBlockTable.h>
#include <bvad/BvDbDatabase.h>
#include <bvad/BvDbEntity.h>
#include <bvad/BvDbOpen.h>
#include <bvad/BvGiText.h>
#include <bvad/BvGiWorldDraw.h>

#include <array>
#include <cmath>

namespace {

// Answers picks and windows by replaying each entity's own drawing into TouchTest, which stores no
// geometry, only whether something met the box. forEachEntity supplies the entities in drawing
// order; pickEntity lets later hits replace earlier ones, while selectWindow collects them. A
// crossing window uses the touch test directly, an inside window compares extents and then checks
// that the entity draws at all. The tests look at x and y and ignore z.
struct Box {
  double left, bottom, right, top;

  bool contains(const BvGePoint3d& point) const {
    return point.x >= left && point.x <= right && point.y >= bottom && point.y <= top;
  }
};

// Liang-Barsky: whether the segment from a to b has a part inside the box.
bool segmentTouches(const Box& box, const BvGePoint3d& a, const BvGePoint3d& b) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  // One entry per side: left, right, bottom, top. For a box from 0 to 10 both ways and a segment
  // from (-5, 5) to (5, 5), p is -10, 10, 0, 0 and q is -5, 15, 5, 5. The left side gives enter
  // 0.5, the right side 1.5 leaves leave at 1, so the segment touches.
  const std::array<double, 4> p = {-dx, dx, -dy, dy};
  const std::array<double, 4> q = {a.x - box.left, box.right - a.x, a.y - box.bottom,
                                   box.top - a.y};
  double enter = 0.0;
  double leave = 1.0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    // Parallel to this side: there is no crossing to divide for, and a negative q puts the whole
    // segment outside. A segment of zero length is decided here alone.
    if (p[i] == 0.0) {
      if (q[i] < 0.0)
        return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0.0)
      enter = std::max(enter, t);
    else
      leave = std::min(leave, t);
    if (enter > leave)
      return false;
  }
  return true;
}

bool insidePolygon(std::span<const BvGePoint3d> polygon, double x, double y) {
  bool inside = false;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const BvGePoint3d& a = polygon[i];
    const BvGePoint3d& b = polygon[j];
    // Even-odd rule: each edge crossed to the right of the point flips the answer. The first test
    // also rejects horizontal edges, which would divide by zero.
    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
      inside = !inside;
  }
  return inside;
}

bool outlineTouches(const Box& box, std::span<const BvGePoint3d> points, bool closed) {
  // A lone point forms no segment, so the loop below would miss it.
  if (points.size() == 1)
    return box.contains(points.front());
  for (std::size_t i = 1; i < points.size(); ++i)
    if (segmentTouches(box, points[i - 1], points[i]))
      return true;
  return closed && segmentTouches(box, points.back(), points.front());
}

// A drawing context that only notes whether anything drawn touches the box.
class TouchTest : public BvGiWorldDraw {
public:
  TouchTest(const Box& box, double pixelsPerUnit) : box_(box), deviceUnit_(1.0 / pixelsPerUnit) {}

  bool touches(const BvDbEntity& entity) {
    // Cleared for each entity, so one TouchTest can serve a whole walk.
    touched_ = false;
    draw(entity);
    return touched_;
  }

protected:
  void worldPolyline(std::span<const BvGePoint3d> points, bool closed) override {
    touched_ = touched_ || outlineTouches(box_, points, closed);
  }
  void worldPolygon(std::span<const BvGePoint3d> points) override {
    // A box lying wholly within the polygon meets no edge. Once the outline misses the box, the
    // box is entirely in or out, so its centre decides for all of it.
    touched_ = touched_ || outlineTouches(box_, points, true) ||
               insidePolygon(points, (box_.left + box_.right) / 2, (box_.bottom + box_.top) / 2);
  }
  void worldText(const BvGiText& text) override {
    const BvGiTextBox box = bvgiTextBox(text);
    const double c = std::cos(text.rotation);
    const double s = std::sin(text.rotation);
    std::array<BvGePoint3d, 4> corners;
    std::size_t i = 0;
    for (const auto& [x, y] : {std::pair{box.left, box.bottom}, std::pair{box.right, box.bottom},
                               std::pair{box.right, box.top}, std::pair{box.left, box.top}})
      corners[i++] = {text.position.x + x * c - y * s, text.position.y + x * s + y * c, 0.0};
    worldPolygon(corners);
  }
  double worldDeviceUnit() const override { return deviceUnit_; }

private:
  Box box_;
  double deviceUnit_;
  bool touched_ = false;
};

// Calls visit with each entity of the current space, opened for read, in drawing order.
template <typename Visit>
void forEachEntity(BvDbDatabase& database, Visit visit) {
  std::vector<BvDbObjectId> ids;
  {
    BvDbObjectPointer<BvDbBlockTableRecord> space(database.currentSpaceId(), BvDb::kForRead);
    if (!space)
      return;
    // The ids are copied so that the space's pointer is gone before visit runs.
    ids = space->entityIds();
  }
  for (const BvDbObjectId id : ids) {
    BvDbObjectPointer<BvDbEntity> entity(id, BvDb::kForRead);
    if (entity)
      visit(*entity, id);
  }
}

bool isShown(const BvDbEntity& entity) {
  // The touch test draws nothing for an entity that is not shown; a box through the whole plane
  // tells whether it draws anything at all.
  const double huge = 1e300;
  // Finite limits keep the box centre at 0; infinities would make it NaN.
  TouchTest everywhere({-huge, -huge, huge, huge}, 1.0);
  return everywhere.touches(entity);
}

}  // namespace

std::optional<BvDbHandle> pickEntity(BvDbDatabase& database, const BvGePoint3d& point,
                                     double halfSide, double pixelsPerUnit) {
  TouchTest test({point.x - halfSide, point.y - halfSide, point.x + halfSide, point.y + halfSide},
                 pixelsPerUnit);
  std::optional<BvDbHandle> picked;
  forEachEntity(database, [&](const BvDbEntity& entity, BvDbObjectId id) {
    if (test.touches(entity))
      picked = id.handle();
  });
  return picked;
}

std::vector<BvDbHandle> selectWindow(BvDbDatabase& database, const BvDbExtents& window,
                                     WindowSelection mode, double pixelsPerUnit) {
  const Box box{window.minPoint().x, window.minPoint().y, window.maxPoint().x, window.maxPoint().y};
  TouchTest crossing(box, pixelsPerUnit);
  std::vector<BvDbHandle> selected;
  forEachEntity(database, [&](const BvDbEntity& entity, BvDbObjectId id) {
    bool chosen = false;
    if (mode == WindowSelection::kCrossing) {
      chosen = crossing.touches(entity);
    } else {
      BvDbExtents extents;
      // The two extreme corners stand for the whole entity. isShown comes last because it replays
      // the drawing.
      chosen = entity.getGeomExtents(extents) == Bvad::eOk && extents.isValid() &&
               box.contains(extents.minPoint()) && box.contains(extents.maxPoint()) &&
               isShown(entity);
    }
    if (chosen)
      selected.push_back(id.handle());
  });
  return selected;
}
