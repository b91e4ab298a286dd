// BvGiWorldDraw: the drawing context through which every entity draws itself.
#pragma once

#include <bvad/BvDbObjectId.h>
#include <bvad/BvGePoint3d.h>
#include <bvad/BvGeVector3d.h>
#include <bvad/BvGiColorPalette.h>
#include <bvad/BvGiText.h>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class BvRxClass;
class BvDbEntity;

// An entity draws in its own coordinates (inside a block reference, the block's) with the
// current traits: a colour index, a linetype and a line weight. Before an entity's worldDraw
// the context sets the traits from the entity; the entity may change them for its parts.
// Implementations (a picture, an extents collector) receive the geometry in world coordinates.
class BvGiWorldDraw {
public:
  BvGiWorldDraw();
  virtual ~BvGiWorldDraw();
  BvGiWorldDraw(const BvGiWorldDraw&) = delete;
  BvGiWorldDraw& operator=(const BvGiWorldDraw&) = delete;

  // The colour index of what is drawn next; 0 (by block) and 256 (by layer) are resolved at
  // once, so color() always answers 1 to 255. By layer and by block take the layer's or the
  // block's true colour too; any other index drops the true colour.
  void setColor(std::uint16_t colorIndex);
  std::uint16_t color() const { return traits_.colorIndex; }
  // A colour of its own, drawn instead of the index, until the next setColor.
  void setTrueColor(BvGiRgb rgb);
  std::optional<BvGiRgb> trueColor() const { return traits_.trueColor; }
  // The linetype record of what is drawn next; "ByLayer" and "ByBlock" are resolved at once.
  // A null id, or a record without dashes, draws continuous lines.
  void setLinetype(BvDbObjectId linetypeId);
  BvDbObjectId linetype() const { return traits_.linetypeId; }
  // The width of lines in device pixels; 0 is the thinnest line the device draws.
  void setLineWeight(double pixels);
  double lineWeight() const { return traits_.lineWeight; }
  // The factor on the dashes of the linetype: the drawing's linetype scale times the entity's.
  double linetypeScale() const { return traits_.linetypeScale; }

  void polyline(std::span<const BvGePoint3d> points, bool closed = false);
  // Fills the polygon in the current colour, without an outline.
  void polygon(std::span<const BvGePoint3d> points);
  // Fills the area of several loops in the current colour: a point is inside when the loops
  // cross its ray an odd number of times, so inner loops are holes. Loops of fewer than three
  // points, or with a point that is not finite, are left out.
  void polygons(std::span<const std::vector<BvGePoint3d>> loops);
  // The points of an arc as chords within a quarter pixel (as circularArc draws them).
  std::vector<BvGePoint3d> arcPoints(const BvGePoint3d& center, double radius, double startAngle,
                                     double sweepAngle) const;
  void circle(const BvGePoint3d& center, double radius);
  // From startAngle through sweepAngle (radians; a negative sweep runs clockwise).
  void circularArc(const BvGePoint3d& center, double radius, double startAngle, double sweepAngle);
  // Drawn in the current colour.
  void text(const BvGiText& text);

  // The length in the entity's coordinates that one device pixel covers, for marks of a fixed
  // size on the device; 0 while the device has no scale yet (as when extents are measured).
  double deviceUnit() const;

  // Draws entity with its own traits; an invisible entity, or one on a layer that is off,
  // draws nothing.
  void draw(const BvDbEntity& entity);
  // Draws the entities of a block table record in order, each opened for read.
  void drawBlock(BvDbObjectId blockTableRecordId);
  // Entities of this class (and its subclasses) are left out of drawBlock; null leaves none out.
  void leaveOut(const BvRxClass* entityClass) { leftOut_ = entityClass; }

  // While it lives, coordinates are those of a block inserted at position, turned by rotation
  // and scaled by scale, and "ByBlock" traits are those given. Scopes nest.
  class InsertScope {
  public:
    InsertScope(BvGiWorldDraw& draw, const BvGePoint3d& position, double rotation,
                const BvGeVector3d& scale, std::uint16_t colorIndex, BvDbObjectId linetypeId,
                std::optional<BvGiRgb> trueColor = std::nullopt);
    ~InsertScope();
    InsertScope(const InsertScope&) = delete;
    InsertScope& operator=(const InsertScope&) = delete;

  private:
    BvGiWorldDraw& draw_;
  };

protected:
  // The geometry in world coordinates, with the traits current at the call.
  virtual void worldPolyline(std::span<const BvGePoint3d> points, bool closed) = 0;
  virtual void worldPolygon(std::span<const BvGePoint3d> points) = 0;
  // Loops filled by the odd-even rule; by default each loop on its own.
  virtual void worldPolygons(std::span<const std::vector<BvGePoint3d>> loops);
  virtual void worldText(const BvGiText& text) = 0;
  // The world length of one device pixel; 0 when there is no device scale.
  virtual double worldDeviceUnit() const = 0;

private:
  // An affine map of the xy plane; z passes unchanged.
  struct Transform {
    double xx = 1.0, xy = 0.0, yx = 0.0, yy = 1.0, dx = 0.0, dy = 0.0;
    BvGePoint3d apply(const BvGePoint3d& point) const;
    BvGeVector3d applyToVector(double x, double y) const;
    double determinant() const { return xx * yy - xy * yx; }
  };
  struct Traits {
    std::uint16_t colorIndex = 7;
    std::optional<BvGiRgb> trueColor;
    BvDbObjectId linetypeId;
    double lineWeight = 0.0;
    double linetypeScale = 1.0;
  };
  // What "ByLayer" and "ByBlock" mean for the entity being drawn.
  struct Inherited {
    std::uint16_t layerColor = 7;
    std::optional<BvGiRgb> layerTrueColor;
    BvDbObjectId layerLinetype;
    std::uint16_t blockColor = 7;
    std::optional<BvGiRgb> blockTrueColor;
    BvDbObjectId blockLinetype;
  };
  struct Insert {
    Transform transform;
    std::uint16_t blockColor;
    std::optional<BvGiRgb> blockTrueColor;
    BvDbObjectId blockLinetype;
  };

  BvGePoint3d toWorld(const BvGePoint3d& point) const { return transform_.apply(point); }
  std::vector<BvGePoint3d> toWorld(std::span<const BvGePoint3d> points) const;

  Transform transform_;
  Traits traits_;
  Inherited inherited_;
  std::vector<Insert> inserts_;
  const BvRxClass* leftOut_ = nullptr;
};
